#pragma once

#include <string>

#include "engine/core/Value.h"

namespace Orvane {

// The way from an entry button to its feature: opens the feature's window or messages its
// controller; when this build does not have the feature yet the player reads "coming soon"
// in a floating message, and the log says which feature is missing.
class FeatureDoor {
 public:
  static void OpenWindow(const std::string& name, const engine::Value& arg);
  static void ShowController(const std::string& controller, const engine::Value& arg);
  static void SendMessage(const std::string& controller, const std::string& msg);

 private:
  static void NotThere(const std::string& what);
};

}  // namespace Orvane
