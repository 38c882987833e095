#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Trackable.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine::tween {

// A handle to a tween. Handles are cheap to copy and safe to keep after the tween ended or was
// killed: every operation on a dead handle does nothing and every query reads as "not active".
// Setters return the handle, so settings chain: To(...).SetEase(Ease::OutBack).SetDelay(1).
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  // --- settings -------------------------------------------------------------------------
  // Binds the tween to a target: killing the target's tweens reaches it, and the tween dies
  // (without callbacks) once the target is destroyed.
  Tween& SetTarget(const Trackable& target) { return SetTarget(&target, target.LifeToken()); }
  Tween& SetTarget(const void* id, std::weak_ptr<const void> life);
  // Seconds of waiting before the tween starts (each Restart waits again).
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseFunction curve);
  // loops: number of runs, -1 for endless.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The duration given at creation is read as units per second; the duration follows from the
  // distance between the start and end values when the tween starts.
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value is read as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Which frame phase advances the tween, and whether it runs on real (unscaled) time.
  Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  Tween& SetUpdate(bool ignoreTimeScale) { return SetUpdate(UpdateType::Normal, ignoreTimeScale); }
  // This tween's own speed factor (on top of the game's time scale unless it is ignored).
  Tween& SetTimeScale(float scale);
  // When false the tween stays alive after completing, so it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  // Called once when the last loop ends.
  Tween& OnComplete(std::function<void()> fn);
  // Called after every change of the tweened value.
  Tween& OnUpdate(std::function<void()> fn);
  // Called at the end of every loop.
  Tween& OnStepComplete(std::function<void()> fn);
  // Called when the tween is killed (also after an automatic kill on completion).
  Tween& OnKill(std::function<void()> fn);

  // --- control --------------------------------------------------------------------------
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start (waiting for the delay again when includeDelay) and playing.
  void Restart(bool includeDelay = true);
  // Jumps to `seconds` into the tween (delay excluded); andPlay resumes it, otherwise it is
  // left paused there. A position at or past the end completes the tween.
  void Goto(float seconds, bool andPlay = false);
  // Jumps to the end and fires OnComplete.
  void Complete();
  // Stops the tween for good; complete = true jumps to the end first (firing OnComplete).
  void Kill(bool complete = false);

  // --- state ----------------------------------------------------------------------------
  // False once the tween was killed (or killed itself on completion, or lost its target).
  bool IsActive() const;
  // Active, not paused and not complete (a tween waiting for its delay is playing).
  bool IsPlaying() const;
  bool IsComplete() const;
  // Fraction of the tween done, 0 to 1 (of all loops when includeLoops and loops are finite,
  // else of the current loop).
  float ElapsedPercentage(bool includeLoops = true) const;
  // Seconds into the tween, delay excluded, all loops counted.
  float Elapsed() const;
  // Seconds of one loop (0 for a speed-based tween that has not started).
  float Duration() const;
  float Delay() const;
  float TimeScale() const;
  int CompletedLoops() const;
  explicit operator bool() const { return IsActive(); }
  bool operator==(const Tween& o) const { return core_ == o.core_; }

  // The shared state (for tween kinds built on top of this module).
  std::shared_ptr<TweenCore> Core() const { return core_; }

 protected:
  TweenCore* Live() const { return core_ && !core_->killed ? core_.get() : nullptr; }

 private:
  std::shared_ptr<TweenCore> core_;
};

}  // namespace engine::tween
