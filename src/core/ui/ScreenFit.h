#pragma once

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace Orvane {

// The size in units of the canvas a node is drawn on, laid out for the screen now; none when the
// node is on no canvas.
std::optional<engine::Vector2> CanvasRoom(const engine::Node& node);

// Keeps a part of the screen inside the screen. The page and the windows are laid out for a
// portrait phone; on a screen too short or too narrow for a node's rectangle plus its margins
// (a landscape or square window, a full screen on a monitor) the node is drawn smaller, about
// its pivot. A window's pop-up grows its panel to that size; a resize fits the node again.
class ScreenFit : public engine::Component {
 public:
  // A window's panel: room above and below it together for its title and close button.
  static constexpr float kMarginHeight = 200.0f;
  static constexpr float kMarginWidth = 40.0f;
  // Smallest scale a node is drawn at, however small the screen.
  static constexpr float kSmallest = 0.3f;

  // Canvas units kept free beside the node: above and below it together, left and right.
  float marginHeight = kMarginHeight;
  float marginWidth = kMarginWidth;

  // The scale at which the node and its margins fit its canvas: 1 where they fit as laid out.
  float ScaleFor();

  // The fitting scale now, remembered: a later resize refits the node once it is at rest.
  float Fit();

  // A resize (and the first frame) fits the node again, unless a tween is growing it.
  void LateUpdate() override;

 private:
  float fit_ = 1.0f;
  engine::Vector2 room_{};
};

}  // namespace Orvane
