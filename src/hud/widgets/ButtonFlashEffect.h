#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}

namespace Orvane {

// A light strip that sweeps across its element again and again while it is active.
class ButtonFlashEffect : public engine::Component {
 public:
  float tweenTime = 1.5f;
  float delayTime = 0.5f;
  engine::ui::TrackedRef<engine::Node> flasher;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::tween::Tween m_tween;
};

}  // namespace Orvane
