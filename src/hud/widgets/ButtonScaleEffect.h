#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvane {

// Breathes its element's scale up and down for as long as it is active (a call to action).
class ButtonScaleEffect : public engine::Component {
 public:
  float tweenTime = 0.35f;
  float delayTime = 0.0f;
  float toScale = 1.05f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::tween::Tween m_tween;
};

}  // namespace Orvane
