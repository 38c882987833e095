#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Button;
class Graphic;
}  // namespace engine::ui

namespace Orvane {

// A button that shows whether it applies by its image's opacity: full when it does, half when
// not, with an optional punch of its scale.
class AlphaButton : public engine::Component {
 public:
  engine::ui::TrackedRef<engine::ui::Button> button;
  engine::ui::TrackedRef<engine::ui::Graphic> alphaChangeImage;
  engine::Color startColor = engine::Color::white();

  void Change(bool show, bool tween);
};

}  // namespace Orvane
