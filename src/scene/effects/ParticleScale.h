#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

// Resizes a particle effect as a whole.
class ParticleScale : public engine::Component {
 public:
  float scale = 1.0f;

  // Multiplies the start size, speed and rotation and the local scale of every emitter under
  // `object` by `scale`, then sets the object's scale to (scale, scale, 1).
  void ScaleParticleSystem(engine::Node& object);
};

}  // namespace Orvane
