#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

// Destroys its object once none of the emitters under it plays.
class ParticleDestroyOnFinish : public engine::Component {
 public:
  void Update() override;
};

}  // namespace Orvane
