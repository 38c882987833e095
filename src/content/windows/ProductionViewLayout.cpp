/*
 * Fills a holder of the page with the production panel, adding the ProductionView component to the
 * holder itself and binding the parts it changes.
 */
#include "content/hud/HudLayout.h"
#include "content/windows/ParkWindowLayouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/windows/production/ProductionView.h"

namespace content::windows {

using namespace content::hud;
using engine::Node;
namespace ui = engine::ui;

void BuildProductionView(Node& holder) {
  auto* view = holder.AddComponent<Orvane::ProductionView>();
  // With the pivot on the left, the offset of 46 and the width of -46 cancel at the right edge:
  // only the left side moves in.
  Node* bg = Rect(holder, "bg", {0, 0}, {1, 1}, {0, 0.5f}, {46.0f, 0.0f}, {-46.0f, -14.0f});
  Sprite(*bg, "panel");
  view->bg = bg;
  Node* scale = Fill(holder, "Scale");
  view->Scale = scale;
  view->Icon = Sprite(*At(*scale, "Icon", {0, 0.5f}, {0.0f, 0.0f}, {104.0f, 104.0f}), "103001");
  view->IconText =
      Sprite(*At(*scale, "IconText", {0, 1}, {108.0f, -2.0f}, {206.0f, 48.0f}), "Text103001");
  view->IconText->preserveAspect = true;
  Node* income = At(*scale, "Income", {0, 0}, {112.0f, 10.0f}, {230.0f, 50.0f});
  Sprite(*At(*income, "Coin", {0, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}), "Coin");
  // In the 230 wide Income this starts at 50, clear of the 44 wide coin, and leaves 180 for the
  // text.
  view->text = Label(*Rect(*income, "text", {0, 0}, {1, 1}, {0, 0.5f}, {50.0f, 0}, {-50.0f, 0}), "",
                     32, kInk, ui::TextAnchor::MiddleLeft);
  // An income with its unit ("182.6K/sec") stays on one line.
  view->text->horizontalOverflow = ui::Text::Overflow::Overflow;
}

}  // namespace content::windows
