#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Orvane {

// A button whose image shows one of two atlas sprites: enabled or disabled.
class SpriteButton : public engine::Component {
 public:
  engine::ui::TrackedRef<engine::ui::Button> button;
  engine::ui::TrackedRef<engine::ui::Image> image;
  std::string enableSprite;
  std::string disableSprite;

  void Change(bool enable);
};

}  // namespace Orvane
