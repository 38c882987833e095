#pragma once

#include <memory>

#include "engine/core/Trackable.h"

namespace engine::ui {

// A non-owning pointer to a Trackable object (a node or a component) that reads as nullptr
// once the object is gone, so event data and buttons never touch a destroyed element.
template <typename T>
class TrackedRef {
 public:
  TrackedRef() = default;
  TrackedRef(T* object)  // NOLINT(google-explicit-constructor)
      : ptr_(object), life_(object ? object->LifeToken() : std::weak_ptr<const void>{}) {}

  T* Get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = TrackedRef(); }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace engine::ui
