// Cost of one frame of the showcase with a crowd. BM_ShowcaseFrame and BM_ShowcaseBuildFrame
// measure the CPU side: the scene update (walkers, carousel, tweens, UI), building the draw
// list (culling and batching) and painting the HUD into the canvas list, with the null renderer
// only counting the draws. BM_ShowcaseDrawGl adds the OpenGL ES drawing of that frame, on
// whatever GL the machine offers (Mesa's software rasteriser on a machine without a GPU).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include "content/showcase/scene/Showcase.h"
#include "engine/input/Screen.h"

#include "engine/platform/FontLibrary.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SceneExtras.h"
#include "engine/platform/UiPainter.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace {

struct Showcase {
  explicit Showcase(int visitors) {
    engine::input::Screen::SetSize(540, 960);
    painter = render.canvasSources.Add(&engine::platform::UiPainter::PaintCanvases);
    render.SetPassExtension(&engine::platform::AddSceneExtras);
    content::RegisterShowcase(engine);
    engine.LoadScene(content::kShowcaseScene);
    engine.RunFrame(1.0f / 60.0f);
    content::AddShowcaseVisitors(*engine.ActiveScene(), visitors);
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60.0f);
  }
  engine::Engine engine;
  engine::RenderSystem render{engine, nullptr};
  engine::Connection painter;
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

void BM_ShowcaseDrawGl(benchmark::State& state) {
  Showcase s(static_cast<int>(state.range(0)));
  engine::platform::WindowOptions options;
  options.hidden = true;
  options.offscreenDriver = true;
  auto window = engine::platform::Window::Open(options);
  if (!window) {
    state.SkipWithError("no OpenGL ES context");
    return;
  }
  engine::platform::FontLibrary fonts;
  engine::platform::GlRenderer renderer(&fonts);
  for (auto _ : state) {
    renderer.Render(s.render.BuildFrame());
    glFinish();
  }
  state.counters["draws"] = renderer.LastStats().drawCalls;
}
BENCHMARK(BM_ShowcaseDrawGl)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
