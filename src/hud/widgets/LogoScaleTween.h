#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvane {

// Pulses its element's scale down and back for as long as it plays.
class LogoScaleTween : public engine::Component {
 public:
  bool hideOnStop = false;

  void Play();
  void Stop();

 private:
  engine::tween::Tween m_tween;
};

}  // namespace Orvane
