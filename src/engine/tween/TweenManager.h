#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Trackable.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenCore.h"

namespace engine {
class Engine;
}

namespace engine::tween {

// Runs the tweens of one engine. Normal tweens advance in FramePhase::Update, late ones in
// FramePhase::LateTweens; each by the frame's game time (or real time when it ignores the time
// scale) times its own time scale. Tweens added while the manager runs start advancing in the
// next phase it runs.
class TweenManager : public Trackable {
 public:
  // A manager advanced by hand (Advance); no engine involved.
  TweenManager() = default;
  // A manager driven by `engine`'s frame hooks.
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The manager of the current engine, created on first use (and again for a new engine).
  // Without an engine: one manager that only Advance moves.
  static TweenManager& Current();

  // Takes a new tween into the running set and returns its handle.
  Tween Add(std::shared_ptr<TweenCore> core);
  // Advances the tweens of one update type by a frame of `scaledSeconds` game time and
  // `unscaledSeconds` real time.
  void Advance(UpdateType type, float scaledSeconds, float unscaledSeconds);

  // Kills every tween whose target (or a nested tween's target) is `target`; complete = true
  // jumps each to its end first. Returns how many were killed.
  int Kill(const void* target, bool complete = false);
  int Kill(const Trackable& target, bool complete = false) { return Kill(&target, complete); }
  void KillAll(bool complete = false);
  // Active tweens of `target` (0 when none).
  std::size_t CountOf(const void* target) const;
  std::size_t CountOf(const Trackable& target) const { return CountOf(&target); }
  // Active top-level tweens.
  std::size_t ActiveCount() const;

 private:
  void Prune();

  std::vector<std::shared_ptr<TweenCore>> tweens_;
  Engine* engine_ = nullptr;
  std::weak_ptr<const void> engineAlive_;
  Connections hooks_;
  int depth_ = 0;
};

// Kills the tweens of `target` in the current manager.
inline int Kill(const Trackable& target, bool complete = false) {
  return TweenManager::Current().Kill(target, complete);
}
inline int Kill(const void* target, bool complete = false) {
  return TweenManager::Current().Kill(target, complete);
}

}  // namespace engine::tween
