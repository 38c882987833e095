/*
 * Hooks a click sound and a vibration to a button while the component is enabled. The connection
 * lasts from OnEnable to OnDisable.
 */
#include "features/audio/ButtonSoundPlay.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "features/audio/AudioManger.h"
#include "features/audio/VibrateManger.h"

namespace Orvane {

void ButtonSoundPlay::OnEnable() {
  if (!m_Button) m_Button = node().GetComponentInChildren<engine::ui::Button>(true);
  engine::ui::Button* button = m_Button.Get();
  // An existing connection is kept, since a second one would play the sound twice per press.
  if (!button || m_click.Connected()) return;
  m_click = button->onClick.Add([this] { OnClick(); });
}

void ButtonSoundPlay::OnDisable() { m_click.Disconnect(); }

void ButtonSoundPlay::OnClick() {
  AudioManger::Instance().PlayEffectSound(AudioClipConstDefine::Name(clickClip));
  VibrateManger::Instance().PlayOnShot(kVibrateMs);
}

}  // namespace Orvane
