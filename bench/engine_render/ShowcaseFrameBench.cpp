// CPU cost of one frame of the showcase with a crowd: the scene update (walkers, carousel,
// tweens, UI), building the draw list (culling and batching) and painting the HUD into the
// canvas list. The GPU side is left out: the null renderer only counts the draws.
#include <benchmark/benchmark.h>

#include "content/showcase/scene/Showcase.h"
#include "engine/input/Screen.h"
#include "engine/platform/SceneExtras.h"
#include "engine/platform/UiPainter.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace {

struct Showcase {
  explicit Showcase(int visitors) {
    engine::input::Screen::SetSize(540, 960);
    render.canvasSources.Add(&engine::platform::UiPainter::PaintCanvases);
    render.SetPassExtension(&engine::platform::AddSceneExtras);
    content::RegisterShowcase(engine);
    engine.LoadScene(content::kShowcaseScene);
    engine.RunFrame(1.0f / 60.0f);
    content::AddShowcaseVisitors(*engine.ActiveScene(), visitors);
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60.0f);
  }
  engine::Engine engine;
  engine::RenderSystem render{engine, nullptr};
};

void BM_ShowcaseFrame(benchmark::State& state) {
  Showcase s(static_cast<int>(state.range(0)));
  for (auto _ : state) s.engine.RunFrame(1.0f / 60.0f);
  const auto stats = s.render.GetRenderer().LastStats();
  state.counters["draws"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_ShowcaseFrame)->Arg(0)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_ShowcaseBuildFrame(benchmark::State& state) {
  Showcase s(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(s.render.BuildFrame().passes.size());
}
BENCHMARK(BM_ShowcaseBuildFrame)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
