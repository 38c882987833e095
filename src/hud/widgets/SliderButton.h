#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Orvane {

// A switch drawn as a knob that slides between an "off" and an "on" position, with a sprite
// for each state.
class SliderButton : public engine::Component {
 public:
  engine::Vector3 sliderCloseLocalPos{};
  engine::Vector3 sliderOpenLocalPos{};
  engine::ui::TrackedRef<engine::Node> slider;
  std::string buttonOpenSprite;
  std::string buttonCloseSprite;
  engine::ui::TrackedRef<engine::ui::Button> button;
  engine::ui::TrackedRef<engine::ui::Image> buttonImage;
  float tweenDuration = 0.3f;

  void Show(bool open, bool tween);

 private:
  engine::tween::Tween m_tween;
};

}  // namespace Orvane
