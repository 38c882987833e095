// One UI raycast over a window-like tree of 300 hit-taking elements: a full-screen touch
// layer, then panels of rows with an icon, a label and a button each, some behind canvas
// groups and masks, as the game's pages and windows are built.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Node;
using engine::Vector2;
using engine::ui::RectTransform;

// Returns the rectangle, from which the caller reaches the node to add a graphic; without that the
// element is only a placed rectangle.
RectTransform* Element(Node& parent, const std::string& name, Vector2 size, Vector2 at) {
  Node* n = parent.CreateChild(name);
  RectTransform* rt = RectTransform::Of(*n);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
  return rt;
}

// 1 touch layer + 11 panels × (1 background + 9 rows × 3 elements) = 1 + 11 × 28 = 309; the
// last panel has one row fewer, for 300 hit-taking graphics.
struct UiTree {
  UiTree() {
    // Set before the canvas exists, so that its first layout already uses this size. The points in
    // BM_RaycastAll300 are chosen for the same 540 by 960 screen.
    engine::input::Screen::SetSize(540, 960);
    engine.RegisterScene("Bench", 0, [](engine::Scene&) {});
    engine.LoadScene("Bench");
    engine.RunFrame(0.02f);
    engine::Scene& scene = *engine.ActiveScene();
    events = scene.CreateRoot("EventSystem")->AddComponent<engine::ui::EventSystem>();
    Node* canvas = scene.CreateRoot("UIRoot");
    RectTransform::Of(*canvas);
    canvas->AddComponent<engine::ui::CanvasScaler>();
    canvas->AddComponent<engine::ui::Canvas>();
    // The zero size is only a start: Stretch then fits the layer to its parent.
    RectTransform* layer = Element(*canvas, "InputReceiver", {0.0f, 0.0f}, {});
    layer->Stretch();
    layer->node().AddComponent<engine::ui::Image>();
    int count = 1;
    for (int p = 0; p < 11; ++p) {
      // Panels sit at x offsets of 0, 20 or 40 and so overlap almost fully, which puts many
      // elements under a single point.
      RectTransform* panel = Element(*canvas, "Panel" + std::to_string(p), {900.0f, 1500.0f},
                                     {static_cast<float>(p % 3) * 20.0f, 0.0f});
      panel->node().AddComponent<engine::ui::Image>();
      ++count;
      // Even panels get a group and every third a mask: panels 0 and 6 have both, while 1, 5 and 7
      // have neither.
      if (p % 2 == 0) panel->node().AddComponent<engine::ui::CanvasGroup>();
      if (p % 3 == 0) panel->node().AddComponent<engine::ui::Mask>();
      // Ten full panels bring the count to 1 + 10 × 28 = 281. The eleventh background makes 282,
      // and six rows of three end at exactly 300, where the second condition stops the loop.
      for (int r = 0; r < 9 && count + 3 <= 300; ++r) {
        // Rows are 150 high and 160 apart, from y = 600 down to -680 for the ninth, leaving a gap
        // of 10 between them.
        RectTransform* row = Element(panel->node(), "Row" + std::to_string(r), {860.0f, 150.0f},
                                     {0.0f, 600.0f - static_cast<float>(r) * 160.0f});
        row->node().AddComponent<engine::ui::Image>();
        Element(row->node(), "Icon", {120.0f, 120.0f}, {-350.0f, 0.0f})
            ->node()
            .AddComponent<engine::ui::Image>();
        auto* label = Element(row->node(), "Name", {400.0f, 60.0f}, {0.0f, 0.0f})
                          ->node()
                          .AddComponent<engine::ui::Text>();
        label->SetText("Upgrade");
        // The row's background, its icon and its label; this must match the graphics added above,
        // or the reported total is wrong.
        count += 3;
      }
    }
    graphics = count;
    // Runs a frame on the finished tree, so that this first pass over it is not left to the timed
    // loop.
    engine.RunFrame(0.02f);
  }
  engine::Engine engine;
  // Belongs to the scene inside engine, so it is valid only as long as this tree.
  engine::ui::EventSystem* events = nullptr;
  int graphics = 0;
};

void BM_RaycastAll300(benchmark::State& state) {
  UiTree tree;
  // The centre of the screen and two points near its edges. The loop takes them in turn, so the
  // result is an average over the three.
  const Vector2 points[] = {{270.0f, 480.0f}, {40.0f, 900.0f}, {500.0f, 30.0f}};
  std::size_t i = 0;
  for (auto _ : state) {
    auto hits = tree.events->RaycastAll(points[i++ % 3]);
    benchmark::DoNotOptimize(hits);
  }
  state.counters["graphics"] = tree.graphics;
}
BENCHMARK(BM_RaycastAll300);

}  // namespace

BENCHMARK_MAIN();
