#pragma once

#include <string>

namespace Orvane {

// An analytics back end that receives the game's design events.
class ITracker {
 public:
  virtual ~ITracker() = default;
  virtual void Init() = 0;
  virtual void CallEvent(const std::string& eventName, const std::string& value) = 0;
  virtual void OnAppStart() = 0;
  virtual void OnAppPause() = 0;
};

}  // namespace Orvane
