#include "features/audio/ButtonSoundPlay.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "features/audio/AudioManger.h"
#include "features/audio/VibrateManger.h"

namespace Orvane {

void ButtonSoundPlay::OnEnable() {
  if (!m_Button) m_Button = node().GetComponentInChildren<engine::ui::Button>(true);
  engine::ui::Button* button = m_Button.Get();
  if (!button || m_token != 0) return;
  m_hooked = button;
  m_token = button->onClick.Add([this] { OnClick(); });
}

void ButtonSoundPlay::OnDisable() {
  if (engine::ui::Button* button = m_hooked.Get(); button && m_token != 0) {
    button->onClick.Remove(m_token);
  }
  m_token = 0;
  m_hooked.Reset();
}

void ButtonSoundPlay::OnClick() {
  AudioManger::Instance().PlayEffectSound(AudioClipConstDefine::Name(clickClip));
  VibrateManger::Instance().PlayOnShot(kVibrateMs);
}

}  // namespace Orvane
