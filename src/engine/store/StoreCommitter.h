#pragma once

#include "engine/core/Delegate.h"

namespace engine {

class Engine;

// Commits the current store (Storage::Current) at least once a second of real time, when the
// application pauses and when it quits.
class StoreCommitter {
 public:
  explicit StoreCommitter(Engine& engine, float intervalSeconds = 1.0f);
  ~StoreCommitter();
  StoreCommitter(const StoreCommitter&) = delete;
  StoreCommitter& operator=(const StoreCommitter&) = delete;

 private:
  Engine& engine_;
  float interval_;
  float elapsed_ = 0.0f;
  Connections hooks_;
};

}  // namespace engine
