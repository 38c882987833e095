#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// Clips everything below its node to its node's rectangle, for drawing and for pointer hits.
// showMaskGraphic tells the renderer whether the mask's own graphic is drawn.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
};

}  // namespace engine::ui
