#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

// Receives the native ad library's messages; only the interstitial ones matter to the game.
class VeldaSdkAdCallback : public engine::Component {
 public:
  VeldaSdkAdCallback();
};

}  // namespace Orvane
