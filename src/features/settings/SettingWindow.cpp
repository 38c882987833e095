/*
 * Shows the two switches of the settings controller and passes clicks back to it. OnOpen() takes
 * the controller from its argument, draws both pairs from the saved values and connects the
 * buttons. A click changes the setting through the controller and then redraws the pair from the
 * record. Closing or destroying the window disconnects the buttons.
 */
#include "features/settings/SettingWindow.h"

#include "core/GameSound.h"
#include "core/ui/UIUtils.h"
#include "data/SettingData.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "features/settings/SettingCtr.h"

namespace Common {

void SettingWindow::OnOpen(const engine::Value& arg) {
  UIWindow::OnOpen(arg);
  Orvane::GameSound::Play("openView");
  if (engine::Node* center = popupCenterRect.Get(); center && bgImage) {
    Orvane::UIUtils::PopupScaleToCenter(*center, *bgImage.Get(), 0.0f);
  }
  m_ctr = arg.Pointer<SettingCtr>();
  // The click handlers use m_ctr unchecked, so nothing is bound without a controller.
  if (!m_ctr) return;
  ShowSwitch(SoundOpenBtn.Get(), SoundCloseBtn.Get(), m_ctr->Settings().Sound);
  ShowSwitch(VibrateOpenBtn.Get(), VibrateCloseBtn.Get(), m_ctr->Settings().Vibrate);
  Bind();
}

void SettingWindow::OnClose(const engine::Value& arg) {
  Unbind();
  UIWindow::OnClose(arg);
}

// Covers a window destroyed without being closed, as the handlers hold this.
void SettingWindow::OnDestroy() { Unbind(); }

void SettingWindow::ShowSwitch(engine::ui::Button* on, engine::ui::Button* off, bool state) {
  if (on) on->node().SetActive(state);
  if (off) off->node().SetActive(!state);
}

void SettingWindow::Bind() {
  // A second set of handlers would flip a setting twice per click and leave it where it was.
  Unbind();
  engine::ui::Button* buttons[4] = {SoundOpenBtn.Get(), SoundCloseBtn.Get(), VibrateOpenBtn.Get(),
                                    VibrateCloseBtn.Get()};
  auto sound = [this] {
    m_ctr->ChangeSoundSetting();
    ShowSwitch(SoundOpenBtn.Get(), SoundCloseBtn.Get(), m_ctr->Settings().Sound);
  };
  auto vibrate = [this] {
    m_ctr->ChangeVibrateSetting();
    ShowSwitch(VibrateOpenBtn.Get(), VibrateCloseBtn.Get(), m_ctr->Settings().Vibrate);
  };
  for (int i = 0; i < 4; ++i) {
    if (!buttons[i]) continue;
    // Indexes 0 and 1 are the sound pair, 2 and 3 the vibration pair. Both buttons of a pair run
    // the same flip, since only the one for the current state is showing.
    m_switches += buttons[i]->onClick.Add(i < 2 ? std::function<void()>(sound)
                                                : std::function<void()>(vibrate));
  }
}

void SettingWindow::Unbind() { m_switches.Disconnect(); }

}  // namespace Common
