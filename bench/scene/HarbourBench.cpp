// The harbour at full population: three docks at their longest, four parks open at their last
// stage with full queues and towers. BM_HarbourLogicFrame is one frame of the simulation plus
// the scene (movers, figures, rides, effects) without drawing; BM_HarbourBuildFrame adds
// culling and batching with the null renderer counting the draws a real one would issue, at the
// port and at each park; BM_HarbourDrawGl draws the frame with OpenGL ES (Mesa's software
// rasteriser on a machine without a GPU) and waits for it, counting the draws with the page and
// without it (the scene's own).
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <memory>

#include "FullHarbour.h"
#include "config/OVGameConfig.h"
#include "content/scenes/GameScenes.h"
#include "content/showcase/scene/UiAtlas.h"
#include "core/ControllerManager.h"
#include "core/ObjPool.h"
#include "data/Encryption.h"
#include "data/GameData.h"
#include "data/PlayerprefsDataService.h"
#include "data/UserGameData.h"
#include "economy/EconomyRecords.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Screen.h"
#include "engine/platform/FontLibrary.h"
#include "engine/platform/GlRenderer.h"
#include "engine/platform/SceneExtras.h"
#include "engine/platform/UiPainter.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "game/KTGameCtr.h"
#include "scene/ScenePlace.h"
#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/port/SceneBoatView.h"
#include "services/ServiceSettings.h"

namespace {

// One process-wide harbour: booting it and filling it takes a few seconds.
struct Harbour {
  Harbour() {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Resources::SetRoot(HL_BENCH_RESOURCES);
    Orvane::Encryption::DeclareSettings();
    Orvane::DeclareServiceSettings();
    content::DeclareGameSettings();
    engine::Settings::Set("channel", engine::Json::parse(R"({"Channel":{"showPrivacy":false}})"));
    engine::input::Screen::SetSize(540, 960);
    engine::Storage::Install(std::make_unique<engine::MemoryStore>());
    engine::Random::Seed(20260101);
    content::RegisterUiAtlas();
    bench_scene::PrepareFullHarbour();
    content::RegisterGameScenes(engine);
    engine.LoadScene("Boot");
    // Ten minutes of play fill the docks' queues, the parks' queues, towers and rides.
    for (int i = 0; i < 6000; ++i) engine.RunFrame(0.1f);
  }
  void LookAt(float rigZ) {
    if (engine::Node* rig = engine.Find(Orvane::ScenePlace::kRigName))
      rig->SetPosition({0, 0, rigZ});
  }
  engine::Engine engine;
};

Harbour& TheHarbour() {
  static Harbour harbour;
  return harbour;
}

void BM_HarbourLogicFrame(benchmark::State& state) {
  Harbour& h = TheHarbour();
  for (auto _ : state) h.engine.RunFrame(1.0f / 60.0f);
  // How full the harbour is: the figures standing in the scene and the boats on the water.
  int figures = 0;
  if (engine::Node* root = h.engine.Find("SceneRoot"))
    figures = static_cast<int>(root->GetComponentsInChildren<Orvane::SceneCustomer>(false).size());
  if (engine::Node* pool = h.engine.Find(Orvane::CustomerManager::kRootName))
    figures += static_cast<int>(pool->GetComponentsInChildren<Orvane::SceneCustomer>(false).size());
  state.counters["figures"] = figures;
  if (engine::Node* boats = h.engine.Find("SceneRoot/Port/Boats"))
    state.counters["boats"] =
        static_cast<double>(boats->GetComponent<Orvane::SceneBoatView>()->boatObj.size());
}
BENCHMARK(BM_HarbourLogicFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

// Arg: 0 the port, 1..4 the parks.
float SlotOf(int view) {
  return view == 0 ? Orvane::ScenePlace::kPortSlot
                   : Orvane::ScenePlace::kParkSlots[static_cast<std::size_t>(view - 1)];
}

void BM_HarbourBuildFrame(benchmark::State& state) {
  Harbour& h = TheHarbour();
  h.LookAt(SlotOf(static_cast<int>(state.range(0))));
  engine::RenderSystem render(h.engine, nullptr);
  render.SetPassExtension(&engine::platform::AddSceneExtras);
  h.engine.RunFrame(1.0f / 60.0f);
  for (auto _ : state) benchmark::DoNotOptimize(render.BuildFrame().passes.size());
  h.engine.RunFrame(1.0f / 60.0f);
  const auto stats = render.GetRenderer().LastStats();
  state.counters["draws"] = stats.drawCalls;
  state.counters["instances"] = stats.instances;
  state.counters["triangles"] = static_cast<double>(stats.triangles);
}
BENCHMARK(BM_HarbourBuildFrame)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_HarbourDrawGl(benchmark::State& state) {
  Harbour& h = TheHarbour();
  h.LookAt(SlotOf(static_cast<int>(state.range(0))));
  engine::platform::WindowOptions options;
  options.hidden = true;
  options.offscreenDriver = true;
  auto window = engine::platform::Window::Open(options);
  if (!window) {
    state.SkipWithError("no OpenGL ES context");
    return;
  }
  engine::RenderSystem render(h.engine, nullptr);
  const engine::Connection painter =
      render.canvasSources.Add(&engine::platform::UiPainter::PaintCanvases);
  render.SetPassExtension(&engine::platform::AddSceneExtras);
  engine::platform::FontLibrary fonts;
  engine::platform::GlRenderer renderer(&fonts);
  h.engine.RunFrame(1.0f / 60.0f);
  for (auto _ : state) {
    renderer.Render(render.BuildFrame());
    glFinish();
  }
  state.counters["draws"] = renderer.LastStats().drawCalls;
  // The same frame without the page's canvases: the scene's own draws.
  engine::RenderFrame scene = render.BuildFrame();
  scene.canvas = engine::CanvasDrawList{};
  renderer.Render(scene);
  glFinish();
  state.counters["sceneDraws"] = renderer.LastStats().drawCalls;
}
BENCHMARK(BM_HarbourDrawGl)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
