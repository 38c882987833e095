#include "engine/store/StoreCommitter.h"

#include "engine/runtime/Engine.h"
#include "engine/store/Storage.h"

namespace engine {

namespace {
void CommitPending() {
  KeyValueStore& store = Storage::Current();
  if (store.PendingCount() > 0) store.Commit();
}
}  // namespace

StoreCommitter::StoreCommitter(Engine& engine, float intervalSeconds)
    : engine_(engine), interval_(intervalSeconds) {
  // The end-of-frame hook receives the frame's real time, so pausing or slowing the game
  // clock does not delay saving.
  frameHook_ = engine_.AddFrameHook(FramePhase::EndOfFrame, [this](float unscaledSeconds) {
    elapsed_ += unscaledSeconds;
    if (elapsed_ < interval_) return;
    elapsed_ = 0.0f;
    CommitPending();
  });
  pauseHook_ = engine_.applicationPause.Add([](bool paused) {
    if (paused) CommitPending();
  });
  quitHook_ = engine_.applicationQuit.Add([] { CommitPending(); });
}

StoreCommitter::~StoreCommitter() {
  engine_.RemoveFrameHook(FramePhase::EndOfFrame, frameHook_);
  engine_.applicationPause.Remove(pauseHook_);
  engine_.applicationQuit.Remove(quitHook_);
}

}  // namespace engine
