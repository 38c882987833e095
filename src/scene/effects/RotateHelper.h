#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Orvane {

// Turns its object by `rotation` (degrees about its own axes) every `duration` seconds, for
// ever: a windmill's sails, a sign that spins.
class RotateHelper : public engine::Component {
 public:
  float duration = 1.0f;
  engine::Vector3 rotation{0.0f, 360.0f, 0.0f};

  void PlayRotate();
  void OnDestroy() override { spin_.Kill(); }

 private:
  engine::tween::Tween spin_;
};

}  // namespace Orvane
