#pragma once

#include <string>
#include <vector>

#include "engine/core/Value.h"

namespace Orvane {

using MessageArgs = std::vector<engine::Value>;

// A message kept for a controller that did not exist when it was sent.
struct MessageObject {
  std::string msg;
  MessageArgs args;
};

}  // namespace Orvane
