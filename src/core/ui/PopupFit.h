#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Orvane {

// Keeps a window's panel inside the screen. The windows are laid out for a portrait phone; on a
// screen too short or too narrow for a panel (a landscape or square window, a full screen on a
// monitor) the panel is drawn smaller, with room around it for its title and close button. The
// window's pop-up grows the panel to that size, and a resize while it is open fits it again.
class PopupFit : public engine::Component {
 public:
  // Canvas units kept free above and below the panel together, and beside it.
  static constexpr float kMarginHeight = 200.0f;
  static constexpr float kMarginWidth = 40.0f;
  // Smallest scale a panel is drawn at, however small the screen.
  static constexpr float kSmallest = 0.3f;

  // The scale at which the panel fits its canvas: 1 where it fits as laid out.
  static float ScaleFor(engine::Node& panel);

  // The fitting scale now, remembered: a later resize refits the panel once it is at rest.
  float Fit();

  void LateUpdate() override;

 private:
  float fit_ = 1.0f;
  engine::Vector2 room_{};
};

}  // namespace Orvane
