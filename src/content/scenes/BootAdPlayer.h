#pragma once

#include "engine/scene/Component.h"

namespace content {

// Registers the mediation ad player under "auto" in the channel's player registry; it sits
// after the boot scene's Configs component, which publishes that registry.
class BootAdPlayer : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace content
