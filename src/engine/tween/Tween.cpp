/*
 * Forwards handle calls to the shared TweenCore. Setters and controls go through Live(), which is
 * null for an empty or killed handle, and mostly just store fields that the core reads later.
 * Several queries read core_ directly, so a killed tween still reports its last values.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine::tween {

Tween& Tween::SetTarget(const void* id, std::weak_ptr<const void> life) {
  if (auto* c = Live()) {
    c->targetId = id;
    c->targetLife = std::move(life);
    // An empty weak_ptr also reads as expired, so this flag is what tells an untargeted tween from
    // one whose target is gone.
    c->hasTarget = true;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* c = Live()) c->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* c = Live()) {
    c->ease = ease;
    // RenderAt prefers a custom curve, so a leftover one would hide the new ease.
    c->customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
  if (auto* c = Live()) c->customEase = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto* c = Live()) {
    // Any negative count becomes -1 and 0 becomes 1, so -5 gives -1 and 3 stays 3.
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  // Ignored after the start, because the loop length has been worked out from this flag by then.
  if (auto* c = Live(); c && !c->started) c->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto* c = Live(); c && !c->started) c->relative = relative;
  return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool ignoreTimeScale) {
  if (auto* c = Live()) {
    c->updateType = type;
    c->ignoreTimeScale = ignoreTimeScale;
  }
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  // Advance only runs forwards, so negative factors become 0, which holds the tween still while it
  // counts as playing.
  if (auto* c = Live()) c->timeScale = std::max(scale, 0.0f);
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  // Read after onComplete has run, so that callback can still change the outcome.
  if (auto* c = Live()) c->autoKill = autoKill;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto* c = Live()) c->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto* c = Live()) c->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> fn) {
  if (auto* c = Live()) c->onStepComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  if (auto* c = Live()) c->onKill = std::move(fn);
  return *this;
}

void Tween::Play() {
  if (auto* c = Live()) c->playing = true;
}

void Tween::Pause() {
  if (auto* c = Live()) c->playing = false;
}

void Tween::TogglePause() {
  if (auto* c = Live()) c->playing = !c->playing;
}

void Tween::Restart(bool includeDelay) {
  if (auto* c = Live()) c->Restart(includeDelay);
}

void Tween::Goto(float seconds, bool andPlay) {
  if (auto* c = Live()) {
    auto keep = core_;  // a callback fired by the jump may drop the last other owner
    // Set before the jump, so a callback that plays or pauses the tween has the last word.
    c->playing = andPlay;
    c->Goto(seconds);
  }
}

void Tween::Complete() {
  if (auto* c = Live()) {
    auto keep = core_;
    c->Complete();
  }
}

void Tween::Kill(bool complete) {
  if (auto* c = Live()) {
    auto keep = core_;
    c->Kill(complete);
  }
}

// A lost target counts at once, even before the manager has dropped the tween.
bool Tween::IsActive() const { return Live() != nullptr && core_->TargetAlive(); }

bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }

bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::ElapsedPercentage(bool includeLoops) const {
  return core_ ? core_->ElapsedPercentage(includeLoops) : 0.0f;
}

float Tween::Elapsed() const {
  if (!core_ || !core_->started) return 0.0f;
  // A completed finite tween already counts its last loop in completedLoops, so adding position
  // would count it twice: 3 loops of 2 seconds give 6. Midway, 1 loop plus 0.5 gives 2.5.
  return static_cast<float>(core_->completedLoops) * core_->LoopDuration() +
         (core_->complete ? 0.0f : core_->position);
}

float Tween::Duration() const {
  if (!core_) return 0.0f;
  // Before the start the loop length is not worked out yet, and a speed-based duration is a rate,
  // not seconds.
  return core_->started ? core_->LoopDuration() : (core_->speedBased ? 0.0f : core_->duration);
}

float Tween::Delay() const { return core_ ? core_->delay : 0.0f; }

float Tween::TimeScale() const { return core_ ? core_->timeScale : 0.0f; }

int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

}  // namespace engine::tween
