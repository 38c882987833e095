#pragma once

#include <memory>

namespace engine {

// Gives an object a life token: callbacks bound to it through a Delegate (or anything else
// holding the weak token) are skipped once the object is destroyed. Copies get a fresh token,
// because a copy is a different subscriber.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) {}
  Trackable& operator=(const Trackable&) { return *this; }
  ~Trackable() = default;

  std::weak_ptr<const void> LifeToken() const { return life_; }

 private:
  std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

}  // namespace engine
