/*
 * Keeps one tween's timeline. Advance and Goto both start the tween if needed, settle
 * completedLoops and position, render, then call onUpdate and, on reaching the end, FireComplete.
 * Callbacks may kill, pause or restart the tween, so the state is checked again after they run. A
 * finished finite tween has completedLoops equal to loops and position equal to the loop length.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <limits>

namespace engine::tween {
namespace {

// Runs a copy, so a callback may replace or clear itself while it runs.
void Call(const std::function<void()>& fn) {
  if (!fn) return;
  auto copy = fn;
  copy();
}

}  // namespace

float TweenCore::FullDuration() const {
  // Goto compares against this, and no finite position reaches infinity.
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return loopDuration_ * static_cast<float>(loops);
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
  if (complete) return 1.0f;
  if (!started || loopDuration_ <= 0.0f) return 0.0f;
  if (!includeLoops || loops < 0) return position / loopDuration_;
  // With 4 loops of 2 seconds, 1 loop done and position 1, this is 3 / 8 = 0.375.
  return (static_cast<float>(completedLoops) * loopDuration_ + position) / FullDuration();
}

void TweenCore::EnsureStarted() {
  if (started) return;
  started = true;
  Begin();
  // Begin must run first, since Distance needs the captured start value. A distance of 10 at 5
  // units per second gives 2 seconds.
  loopDuration_ = speedBased ? (duration > 0.0f ? Distance() / duration : 0.0f) : duration;
  loopDuration_ = std::max(loopDuration_, 0.0f);
}

// On completion completedLoops is one past the last loop, which would flip the direction of a
// yoyo's final frame.
int TweenCore::LoopIndex() const { return complete && loops > 0 ? loops - 1 : completedLoops; }

void TweenCore::RenderAt(float loopPosition, int loopIndex) {
  if (!TargetAlive()) return;
  float t = loopDuration_ > 0.0f ? loopPosition / loopDuration_ : 1.0f;
  // Flipped before easing, so the way back retraces the same curve: a quarter into an odd loop
  // shows 0.75.
  if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) t = 1.0f - t;
  Render(customEase ? customEase(t) : Evaluate(ease, t), loopIndex);
}

void TweenCore::FireComplete() {
  Call(onComplete);
  // onComplete may have restarted the tween, which clears complete and spares it.
  if (complete && autoKill && parent == nullptr) Kill(false);
}

void TweenCore::Advance(float seconds) {
  if (killed || complete || !playing) return;
  if (!TargetAlive()) {
    killed = true;
    return;
  }
  if (delayElapsed < delay) {
    delayElapsed += seconds;
    if (delayElapsed < delay) return;
    // The rest of the frame carries over: delay 1 with 0.9 waited and a step of 0.3 leaves 0.2.
    seconds = delayElapsed - delay;
    delayElapsed = delay;
  }
  EnsureStarted();
  position += seconds;
  // One long frame can end several loops. With 3 loops of 2 seconds, position 4.5 ends two and
  // leaves 0.5.
  while (position >= loopDuration_) {
    if (loops >= 0 && completedLoops + 1 >= loops) {
      complete = true;
      completedLoops = loops;
      position = loopDuration_;
      break;
    }
    RenderAt(loopDuration_, completedLoops);
    ++completedLoops;
    position -= loopDuration_;
    Call(onStepComplete);
    if (killed || !playing || complete) return;
    // An endless tween of no length would otherwise loop forever within one frame.
    if (loopDuration_ <= 0.0f) {
      position = 0.0f;
      break;
    }
  }
  RenderAt(position, LoopIndex());
  if (killed) return;  // a callback fired while rendering killed it
  Call(onUpdate);
  if (complete && !killed) {
    Call(onStepComplete);
    FireComplete();
  }
}

void TweenCore::Goto(float seconds) {
  if (killed) return;
  if (!TargetAlive()) {
    killed = true;
    return;
  }
  delayElapsed = delay;
  EnsureStarted();
  seconds = std::max(seconds, 0.0f);
  // A sequence sends finished children to their end again and again; onComplete fires only on the
  // change to complete.
  const bool wasComplete = complete;
  if (loops >= 0 && seconds >= FullDuration()) {
    complete = true;
    completedLoops = loops;
    position = loopDuration_;
  } else {
    complete = false;
    if (loopDuration_ > 0.0f) {
      // With loops of 2 seconds, 5 gives 2 completed loops and position 1.
      completedLoops = static_cast<int>(seconds / loopDuration_);
      position = seconds - static_cast<float>(completedLoops) * loopDuration_;
    } else {
      completedLoops = 0;
      position = 0.0f;
    }
  }
  RenderAt(position, LoopIndex());
  if (killed) return;
  Call(onUpdate);
  if (complete && !wasComplete && !killed) FireComplete();
}

void TweenCore::Restart(bool includeDelay) {
  if (killed) return;
  complete = false;
  completedLoops = 0;
  position = 0.0f;
  delayElapsed = includeDelay ? 0.0f : delay;
  playing = true;
  // Begin is not run again, so a restarted tween keeps its first start values.
  if (!started) return;
  Rewind();
  RenderAt(0.0f, 0);
}

void TweenCore::Complete() {
  if (killed || complete) return;
  delayElapsed = delay;
  EnsureStarted();
  if (loops >= 0) {
    Goto(FullDuration());
    return;
  }
  // An endless tween has no final time to jump to, so it finishes the loop it is in.
  complete = true;
  position = loopDuration_;
  RenderAt(position, completedLoops);
  Call(onUpdate);
  FireComplete();
}

void TweenCore::Kill(bool completeFirst) {
  if (killed) return;
  if (completeFirst && !complete) {
    const bool keep = autoKill;
    // Keeps FireComplete from killing the tween inside Complete, so the kill happens once, below.
    autoKill = false;
    Complete();
    autoKill = keep;
  }
  if (killed) return;
  // Set before onKill, so handles used in that callback find the tween dead; Release comes last
  // because it clears onKill.
  killed = true;
  Call(onKill);
  Release();
}

void TweenCore::Release() {
  // A killed tween never calls back again; dropping the callbacks also frees what they hold,
  // including handles of this very tween.
  onComplete = nullptr;
  onUpdate = nullptr;
  onStepComplete = nullptr;
  onKill = nullptr;
  customEase = nullptr;
}

}  // namespace engine::tween
