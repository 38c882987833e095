#pragma once

#include "engine/core/Delegate.h"

namespace engine {

class Engine;

// Commits the current store (Storage::Current) at least once a second of real time, when the
// application pauses and when it quits, and has it keep a backup every `backupSeconds`.
class StoreCommitter {
 public:
  static constexpr float kBackupSeconds = 30.0f * 60.0f;

  explicit StoreCommitter(Engine& engine, float intervalSeconds = 1.0f,
                          float backupSeconds = kBackupSeconds);
  ~StoreCommitter();
  StoreCommitter(const StoreCommitter&) = delete;
  StoreCommitter& operator=(const StoreCommitter&) = delete;

 private:
  Engine& engine_;
  float interval_;
  float backupInterval_;
  float elapsed_ = 0.0f;
  float sinceBackup_ = 0.0f;
  Connections hooks_;
};

}  // namespace engine
