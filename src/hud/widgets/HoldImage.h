#pragma once

#include "engine/ui/Image.h"

namespace Orvane {

// An image that shows everything except the inside of the masks above it: a dim over the
// screen with a hole where the player should look (the tutorial's highlight).
class HoldImage : public engine::ui::Image {
 public:
  HoldImage() { maskInverted = true; }
};

}  // namespace Orvane
