/*
 * Builds the level-up window: a badge, a title, the reward amount, and two buttons, one offering
 * the reward by way of an ad and one taking it as it is. The nodes are laid out from the panel's
 * top and bottom edges, and the parts that change are bound to UpgradeRoleView. Texts made with
 * Caption are fixed by their key and are not bound.
 */
#include "content/hud/HudLayout.h"
#include "content/windows/ParkWindowLayouts.h"
#include "content/windows/WindowFrame.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/widgets/ButtonScaleEffect.h"
#include "hud/windows/levelup/UpgradeRoleView.h"
#include "services/ads/AdScenes.h"

namespace content::windows {

using namespace content::hud;
using engine::Node;
namespace ui = engine::ui;

std::unique_ptr<Node> BuildUpgradeRoleView() {
  WindowFrame frame = MakeWindowFrame(Orvane::UpgradeRoleView::kName, {900.0f, 960.0f});
  auto* window = frame.root->AddComponent<Orvane::UpgradeRoleView>();
  window->bgImage = frame.backdrop;
  window->popupCenterRect = frame.panel;
  // The window stores its ad scene as a plain int, so the enum value needs the cast.
  window->adType = static_cast<int>(Orvane::AdScenes::GoldReward);
  Node* badge = At(*frame.panel, "Badge", {0.5f, 1.0f}, {0.0f, 110.0f}, {220.0f, 220.0f});
  Sprite(*badge, "round_green");
  Sprite(*At(*badge, "Glyph", {0.5f, 0.5f}, {0.0f, 6.0f}, {140.0f, 140.0f}), "glyph_arrow_up");
  Caption(*At(*frame.panel, "Title", {0.5f, 1.0f}, {0.0f, -140.0f}, {800.0f, 90.0f}),
          "LevelUp.Title", 66, kInk);
  Caption(*At(*frame.panel, "Hint", {0.5f, 1.0f}, {0.0f, -232.0f}, {800.0f, 60.0f}), "LevelUp.Hint",
          40, engine::Color::FromHex(0x7A8594));

  Node* reward = At(*frame.panel, "Reward", {0.5f, 1.0f}, {0.0f, -310.0f}, {560.0f, 150.0f});
  Sprite(*reward, "panel")->color = engine::Color::FromHex(0xFFF4D6);
  Sprite(*At(*reward, "Coin", {0, 0.5f}, {28.0f, 4.0f}, {110.0f, 110.0f}), "Coin");
  // Both amounts, this one and AdBtntext, read "0" until the window writes the real values.
  window->text =
      Label(*Rect(*reward, "text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {56.0f, 4.0f}, {-150.0f, 0}), "0",
            80, kInk);

  Node* ad = At(*frame.panel, "AdBtn", {0.5f, 0.0f}, {0.0f, 220.0f}, {620.0f, 170.0f});
  window->AdBtn = Press(*ad, "btn_blue");
  ad->AddComponent<Orvane::ButtonScaleEffect>();
  Sprite(*At(*ad, "Play", {0, 0.5f}, {26.0f, 6.0f}, {96.0f, 96.0f}), "glyph_play");
  Caption(*At(*ad, "Caption", {0.5f, 0.5f}, {50.0f, 34.0f}, {440.0f, 60.0f}), "LevelUp.Triple", 42,
          kWhite);
  Node* adValue = At(*ad, "Value", {0.5f, 0.5f}, {50.0f, -28.0f}, {440.0f, 70.0f});
  Sprite(*At(*adValue, "Coin", {0, 0.5f}, {60.0f, 0.0f}, {60.0f, 60.0f}), "Coin");
  window->AdBtntext =
      Label(*Rect(*adValue, "AdBtntext", {0, 0}, {1, 1}, {0.5f, 0.5f}, {40.0f, 0}, {-130.0f, 0}),
            "0", 56, kWhite);

  // Counted from the panel's bottom, this button spans 60 to 190, which leaves 30 below the ad
  // button at 220.
  Node* take = At(*frame.panel, "CloseBtn", {0.5f, 0.0f}, {0.0f, 60.0f}, {460.0f, 130.0f});
  // Bound as CloseBtn and not through SetCloseButton, and the frame gets no corner cross: the
  // window has to handle this press itself.
  window->CloseBtn = Press(*take, "btn_green");
  Caption(*Fill(*take, "Text", 8.0f), "LevelUp.Take", 50, kWhite);
  return std::move(frame.root);
}

}  // namespace content::windows
