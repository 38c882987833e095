#include "engine/store/StoreCommitter.h"

#include "engine/runtime/Engine.h"
#include "engine/store/Storage.h"

namespace engine {

namespace {
// True when nothing is left pending afterwards.
bool CommitPending() {
  KeyValueStore& store = Storage::Current();
  if (store.PendingCount() > 0) store.Commit();
  return store.PendingCount() == 0;
}
}  // namespace

StoreCommitter::StoreCommitter(Engine& engine, float intervalSeconds, float backupSeconds)
    : engine_(engine), interval_(intervalSeconds), backupInterval_(backupSeconds) {
  // The end-of-frame hook receives the frame's real time, so pausing or slowing the game
  // clock does not delay saving.
  hooks_ += engine_.AddFrameHook(FramePhase::EndOfFrame, [this](float unscaledSeconds) {
    elapsed_ += unscaledSeconds;
    sinceBackup_ += unscaledSeconds;
    // A backup copies what is committed, so it waits until nothing is pending.
    if (sinceBackup_ >= backupInterval_ && CommitPending()) {
      Storage::Current().TakeBackup();
      sinceBackup_ = 0.0f;
      elapsed_ = 0.0f;
    }
    if (elapsed_ < interval_) return;
    // A store that kept its changes (its file was locked for a moment) is tried again next
    // frame rather than a whole interval later.
    if (CommitPending()) elapsed_ = 0.0f;
  });
  hooks_ += engine_.applicationPause.Add([](bool paused) {
    if (paused) CommitPending();
  });
  hooks_ += engine_.applicationQuit.Add([] { CommitPending(); });
}

StoreCommitter::~StoreCommitter() = default;

}  // namespace engine
