#pragma once

#include "engine/core/Delegate.h"

namespace Orvane {

// The frame clock's process-wide callback lists. The start-up component drives the first three;
// the player level raises OnLevelUp with the new level; every boat that has put its last
// visitor ashore raises OnBoatFinished (the task counters listen).
struct GlobalEvent {
  static inline engine::Delegate<void(float)> OnUpdate;
  static inline engine::Delegate<void()> OnTick;
  static inline engine::Delegate<void(float)> OnFixedUpdate;
  static inline engine::Delegate<void(int)> OnLevelUp;
  static inline engine::Delegate<void()> OnBoatFinished;
};

}  // namespace Orvane
