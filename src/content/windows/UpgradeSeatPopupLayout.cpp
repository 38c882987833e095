/*
 * Builds the notice popup on the shared frame: a badge, fixed captions, the park's name and a
 * single button, with the changing parts bound to UpgradeSeatPopup.
 */
#include "content/hud/HudLayout.h"
#include "content/windows/ParkWindowLayouts.h"
#include "content/windows/WindowFrame.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/windows/park/UpgradeSeatPopup.h"

namespace content::windows {

using namespace content::hud;
using engine::Node;

std::unique_ptr<Node> BuildUpgradeSeatPopup() {
  WindowFrame frame = MakeWindowFrame(Orvane::UpgradeSeatPopup::kName, {860.0f, 700.0f});
  auto* window = frame.root->AddComponent<Orvane::UpgradeSeatPopup>();
  window->bgImage = frame.backdrop;
  window->popupCenterRect = frame.panel;
  Node* badge = At(*frame.panel, "Badge", {0.5f, 1.0f}, {0.0f, 96.0f}, {200.0f, 200.0f});
  Sprite(*badge, "round_pink");
  // This picture comes from the park window atlas, which must be registered before the popup is
  // built.
  Sprite(*At(*badge, "Star", {0.5f, 0.5f}, {0.0f, 6.0f}, {120.0f, 120.0f}), "TowerVolumeLv");
  Caption(*At(*frame.panel, "Title", {0.5f, 1.0f}, {0.0f, -140.0f}, {760.0f, 90.0f}),
          "SeatPopup.Title", 64, kInk);
  // The one text bound to the window; it stays empty until the park's name is set.
  window->ParkName =
      Label(*At(*frame.panel, "ParkName", {0.5f, 1.0f}, {0.0f, -240.0f}, {760.0f, 80.0f}), "", 54,
            engine::Color::FromHex(0xFF5C93));
  Caption(*At(*frame.panel, "Hint", {0.5f, 1.0f}, {0.0f, -340.0f}, {760.0f, 110.0f}),
          "SeatPopup.Hint", 40, engine::Color::FromHex(0x7A8594));
  Node* ok = At(*frame.panel, "OkBtn", {0.5f, 0.0f}, {0.0f, 60.0f}, {480.0f, 150.0f});
  // The OK button takes the role that the corner cross has in other windows, so pressing it closes
  // the popup.
  window->SetCloseButton(Press(*ok, "btn_green"));
  Caption(*Fill(*ok, "Text", 8.0f), "SeatPopup.Ok", 56, kWhite);
  return std::move(frame.root);
}

}  // namespace content::windows
