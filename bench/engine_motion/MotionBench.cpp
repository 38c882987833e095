// One frame of the motion engine under load: running tweens and path followers.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/paths/PathFollower.h"
#include "engine/paths/WaypointPath.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

namespace {

namespace tw = engine::tween;

// The zero-length frame lets the load take effect before the active scene is dereferenced. The
// scene belongs to the engine, so the reference must not outlive it.
engine::Scene& LoadEmptyScene(engine::Engine& engine) {
  engine.RegisterScene("Bench", 0, [](engine::Scene&) {});
  engine.LoadScene("Bench");
  engine.RunFrame(0.0f);
  return *engine.ActiveScene();
}

void BM_RunningTweens(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = LoadEmptyScene(engine);
  const int count = static_cast<int>(state.range(0));
  // Durations grow by a millisecond per tween, from 1 s to 5.999 s for 5000, which spreads the
  // turning points over many frames.
  for (int i = 0; i < count; ++i) {
    engine::Node* n = scene.CreateRoot("Tweened");
    // Endless loops keep every tween running however many frames the benchmark takes.
    tw::LocalMove(*n, {10, 0, 0}, 1.0f + 0.001f * static_cast<float>(i))
        .SetLoops(-1, tw::LoopType::Yoyo);
  }
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  // Counted after the last frame, so a figure below the requested number would show tweens that
  // ended early.
  state.counters["tweens"] = static_cast<double>(tw::TweenManager::Current().ActiveCount());
}
BENCHMARK(BM_RunningTweens)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_PathFollowers(benchmark::State& state) {
  engine::Engine engine;
  engine::Scene& scene = LoadEmptyScene(engine);
  engine::Node* pathNode = scene.CreateRoot("Path");
  // The ten waypoints zigzag: x alternates between 0 and 5 while z grows by 10, from (0, 0, 0) and
  // (5, 0, 10) to (5, 0, 90).
  for (int i = 0; i < 10; ++i)
    pathNode->CreateChild("wp")->SetPosition(
        {static_cast<float>(i % 2) * 5.0f, 0.0f, static_cast<float>(i) * 10.0f});
  auto* path = pathNode->AddComponent<engine::paths::WaypointPath>(5);
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto* f = scene.CreateRoot("Walker")->AddComponent<engine::paths::PathFollower>();
    f->path = path;
    // At 1/60 s a frame, a million seconds are 60 million frames.
    f->speed = 1e6f;  // seconds for the path: the walkers never arrive during the benchmark
    f->lockRotation = tw::kLockX;
    // Called last, once the path, speed and rotation lock are in place.
    f->StartMove();
  }
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
}
BENCHMARK(BM_PathFollowers)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
