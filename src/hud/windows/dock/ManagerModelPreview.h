#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Camera;
}

namespace Orvane {

// Shows the models under its node (a card's model rectangle) through a camera of its own that
// draws only the card model layer, over the window, inside the node's rectangle on screen.
class ManagerModelPreview : public engine::Component {
 public:
  // Where the camera sits relative to the models' feet, and its vertical field of view.
  float height = 1.9f;
  float distance = 12.5f;
  float fieldOfView = 24.0f;

  void Awake() override;
  void LateUpdate() override;

  engine::Camera* PreviewCamera() const { return camera_.Get(); }

 private:
  engine::ui::TrackedRef<engine::Camera> camera_;
};

}  // namespace Orvane
