#pragma once

namespace Orvane {

// The root of every controller. Controllers live for the whole process; Release tears down
// what a controller built (its UI, its subscriptions).
class ControllerBase {
 public:
  virtual ~ControllerBase() = default;
  virtual void Release() {}
};

}  // namespace Orvane
