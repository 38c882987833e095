#pragma once

#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TrackedRef.h"

namespace Orvane {

// The canvas and camera that turn touches into canvas coordinates; set at start-up. Both read
// as nullptr once their scene is gone.
class InputCenter {
 public:
  static inline engine::ui::TrackedRef<engine::ui::RectTransform> mainCanvas;
  static inline engine::ui::TrackedRef<engine::Camera> canvasCamera;

  // At least one pointer is down.
  static bool HaveTouch();
  // The first touch in the canvas's local space (z = 0); zero without a touch or a canvas.
  static engine::Vector3 TouchPos();
};

}  // namespace Orvane
