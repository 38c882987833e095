/*
 * Builds two windows as node trees in code and hands each to the caller as an owned root. In each
 * builder the window's component goes on the root first, and its references are then filled in as
 * the nodes they point at are made. The settings window adds two switch rows through one shared
 * helper, which writes the buttons straight into the component's fields.
 */
#include "content/hud/WindowLayouts.h"

#include <string>

#include "content/hud/HudLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/settings/SettingWindow.h"
#include "hud/widgets/MsgWindow.h"

namespace content::hud {

namespace {

using engine::Node;
namespace ui = engine::ui;

std::unique_ptr<Node> MakeRoot(std::string name) {
  auto root = std::make_unique<Node>(std::move(name));
  ui::RectTransform::Of(*root)->Stretch();
  return root;
}

// One row of the settings: an icon, the caption and the on/off switch (two buttons, one shown).
void SwitchRow(Node& panel, const std::string& name, float y, const char* icon,
               const char* captionKey, engine::ui::TrackedRef<ui::Button>& on,
               engine::ui::TrackedRef<ui::Button>& off) {
  // The caption is 700 - 380 = 320 wide and starts at 140, so it ends at 460 and leaves the row's
  // right end to the switch.
  Node* row = At(panel, name, {0.5f, 0.5f}, {0.0f, y}, {700.0f, 150.0f});
  Sprite(*At(*row, "Icon", {0, 0.5f}, {20.0f, 0}, {96.0f, 96.0f}), icon);
  Caption(*Rect(*row, "Text", {0, 0}, {1, 1}, {0, 0.5f}, {140.0f, 0}, {-380.0f, 0}), captionKey, 50,
          kInk, ui::TextAnchor::MiddleLeft);
  // Both buttons get the same rectangle, so the switch stays in place when one replaces the other.
  // Neither is hidden here.
  Node* onNode = At(*row, "On", {1, 0.5f}, {-20.0f, 0}, {200.0f, 104.0f});
  on = Press(*onNode, "switch_on");
  Node* offNode = At(*row, "Off", {1, 0.5f}, {-20.0f, 0}, {200.0f, 104.0f});
  off = Press(*offNode, "switch_off");
}

}  // namespace

std::unique_ptr<engine::Node> BuildSettingWindow() {
  auto root = MakeRoot("SettingWindow");
  auto* window = root->AddComponent<Common::SettingWindow>();
  Node* backdrop = Fill(*root, "Bg");
  // Made before the panel, so it lies behind it, and it takes the taps that miss the panel.
  window->bgImage = Plain(*backdrop, kBackdrop, true);

  Node* panel = At(*root, "Panel", {0.5f, 0.5f}, {0.0f, 40.0f}, {820.0f, 640.0f});
  Sprite(*panel, "panel", true);
  window->popupCenterRect = panel;
  Caption(*At(*panel, "Title", {0.5f, 1.0f}, {0.0f, -40.0f}, {600.0f, 90.0f}), "Setting.Title", 58,
          kInk);
  Node* close = At(*panel, "Close", {1, 1}, {-24.0f, -24.0f}, {96.0f, 96.0f});
  window->SetCloseButton(Press(*close, "icon_close"));
  Plain(*At(*panel, "Rule", {0.5f, 1.0f}, {0.0f, -150.0f}, {700.0f, 4.0f}),
        engine::Color::FromHex(0xE3E8EE));
  // The rows are 150 tall and their centres 180 apart (40 and -140), which leaves a gap of 30.
  SwitchRow(*panel, "Sound", 40.0f, "icon_sound_on", "Setting.Sound", window->SoundOpenBtn,
            window->SoundCloseBtn);
  SwitchRow(*panel, "Vibrate", -140.0f, "icon_vibrate", "Setting.Vibrate", window->VibrateOpenBtn,
            window->VibrateCloseBtn);
  return root;
}

std::unique_ptr<engine::Node> BuildMsgWindow() {
  auto root = MakeRoot("MsgWindow");
  auto* window = root->AddComponent<Orvane::MsgWindow>();
  Node* msg = At(*root, "Msg", {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 132.0f});
  Sprite(*msg, "toast");
  window->msg = msg;
  // A label and not a caption with a fixed key, because the wording comes with each message.
  window->text = Label(*Fill(*msg, "Text", 18.0f), "", 44, kWhite);
  return root;
}

}  // namespace content::hud
