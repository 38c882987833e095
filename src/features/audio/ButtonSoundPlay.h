#pragma once

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"
#include "features/audio/AudioClipConstDefine.h"

namespace engine::ui {
class Button;
}

namespace Orvane {

// Put next to a button: every press plays the click sound and a 35 ms vibration. Without a
// button set, it takes the first button among its node's children (its own node included).
class ButtonSoundPlay : public engine::Component {
 public:
  static constexpr long long kVibrateMs = 35;

  engine::ui::TrackedRef<engine::ui::Button> m_Button;
  AudioClipConstDefine::ButtonClick clickClip = AudioClipConstDefine::ButtonClick::normalClick;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnClick();

  engine::Connection m_click;
};

}  // namespace Orvane
