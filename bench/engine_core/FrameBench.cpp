// The engine's own cost per frame: one scene of 100 nodes, each with a component that does
// next to nothing, so what is measured is the frame loop and its bookkeeping.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

long g_updates = 0;

class Counter : public engine::Component {
 public:
  void Update() override { ++g_updates; }
};

void BM_EmptyFrame(benchmark::State& state) {
  engine::Engine engine;
  engine.RegisterScene("Bench", 0, [](engine::Scene& scene) {
    engine::Node* root = scene.CreateRoot("Root");
    for (int i = 0; i < 100; ++i)
      root->CreateChild("Node" + std::to_string(i))->AddComponent<Counter>();
  });
  engine.LoadScene(0);
  engine.RunFrame(1.0f / 60.0f);
  engine.RunFrame(1.0f / 60.0f);
  g_updates = 0;
  for (auto _ : state) engine.RunFrame(1.0f / 60.0f);
  // Shows that every component really ran each frame.
  state.counters["updates_per_frame"] =
      static_cast<double>(g_updates) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
