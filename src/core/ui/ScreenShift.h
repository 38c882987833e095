#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Orvane {

// Moves a part of the page aside on a short screen. The page is laid out for a portrait phone;
// on a canvas lower than `tallest` units (a landscape or square window) parts stacked down one
// edge would meet, so the node stands `shift` units from where it was laid out. A resize places
// it again.
class ScreenShift : public engine::Component {
 public:
  float tallest = 0.0f;
  engine::Vector2 shift{};

  void LateUpdate() override;

 private:
  std::optional<engine::Vector2> laidOut_;
  float roomHeight_ = -1.0f;
};

}  // namespace Orvane
