#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"

namespace engine::tween {

enum class LoopType {
  Restart,  // every loop runs from the start value to the end value
  Yoyo,     // odd loops run backwards
};

enum class UpdateType {
  Normal,  // advanced in FramePhase::Update, after the components' Update
  Late,    // advanced in FramePhase::LateTweens, after LateUpdate
};

class TweenManager;
class SequenceCore;

// The shared state and timeline of one tween. The manager owns running tweens; handles (Tween)
// hold them weakly. Subclasses say what a position on the timeline does to the tweened value.
class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // --- settings (set before the tween starts; most also work later) ------------------
  const void* targetId = nullptr;
  std::weak_ptr<const void> targetLife;
  bool hasTarget = false;
  float delay = 0.0f;
  float duration = 0.0f;  // seconds per loop, or units per second when speedBased
  bool speedBased = false;
  bool relative = false;
  Ease ease = kDefaultEase;
  EaseFunction customEase;
  int loops = 1;  // -1 = endless
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;
  bool ignoreTimeScale = false;
  float timeScale = 1.0f;
  bool autoKill = true;
  std::function<void()> onComplete;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onKill;

  // --- state --------------------------------------------------------------------------
  bool playing = true;
  bool started = false;
  bool complete = false;
  bool killed = false;
  SequenceCore* parent = nullptr;  // set while the tween is nested in a sequence
  float delayElapsed = 0.0f;
  float position = 0.0f;  // seconds into the current loop
  int completedLoops = 0;

  // False once the target is gone; such a tween must not touch its target again.
  bool TargetAlive() const { return !hasTarget || !targetLife.expired(); }
  // Seconds of one loop (for speed-based tweens known once started).
  float LoopDuration() const { return loopDuration_; }
  // Seconds of all loops without the delay; infinity for endless loops.
  float FullDuration() const;
  float ElapsedPercentage(bool includeLoops) const;

  // Moves the timeline forward by `seconds` (already scaled), firing callbacks on the way.
  void Advance(float seconds);
  // Jumps to `seconds` into the timeline (delay excluded) without firing step callbacks;
  // reaching the end completes the tween.
  void Goto(float seconds);
  void Restart(bool includeDelay);
  void Complete();
  // Marks the tween killed (the manager drops it); `complete` first jumps to the end.
  void Kill(bool complete);

 protected:
  // Called once when the tween first starts (after its delay): capture start values here.
  virtual void Begin() {}
  // For speed-based tweens: the distance the tween covers, read right after Begin.
  virtual float Distance() const { return 0.0f; }
  // Shows the tween at the eased fraction `eased` of loop number `loopIndex`.
  virtual void Render(float eased, int loopIndex) = 0;
  // Called when Restart sends the tween back to its start.
  virtual void Rewind() {}
  // Called once the tween is killed: let go of everything it holds.
  virtual void Release();

 public:
  // Whether killing the tweens of `id` concerns this tween (its target, or a nested one's).
  virtual bool Involves(const void* id) const { return hasTarget && targetId == id; }

 protected:
  void EnsureStarted();
  void RenderAt(float loopPosition, int loopIndex);
  void FireComplete();
  int LoopIndex() const;

 private:
  float loopDuration_ = 0.0f;
};

}  // namespace engine::tween
