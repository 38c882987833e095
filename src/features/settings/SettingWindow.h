#pragma once

#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Graphic;
}  // namespace engine::ui

namespace Common {

class SettingCtr;

// The settings window ("Home/SettingWindow", opened with its controller): one switch each for
// sound and vibration, drawn as an "on" and an "off" button of which one shows at a time.
class SettingWindow : public Orvane::UIWindow {
 public:
  engine::ui::TrackedRef<engine::ui::Graphic> bgImage;
  engine::ui::TrackedRef<engine::Node> popupCenterRect;
  engine::ui::TrackedRef<engine::ui::Button> SoundOpenBtn;
  engine::ui::TrackedRef<engine::ui::Button> SoundCloseBtn;
  engine::ui::TrackedRef<engine::ui::Button> VibrateOpenBtn;
  engine::ui::TrackedRef<engine::ui::Button> VibrateCloseBtn;

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;
  void OnDestroy() override;

 private:
  void Bind();
  void Unbind();
  void ShowSwitch(engine::ui::Button* on, engine::ui::Button* off, bool state);

  SettingCtr* m_ctr = nullptr;
  engine::Connections m_switches;
};

}  // namespace Common
