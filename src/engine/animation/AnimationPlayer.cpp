#include "engine/animation/AnimationPlayer.h"

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace engine::animation {
namespace {

// Bit for bit, so that a held value is never swapped for a different zero or NaN.
template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  clips_.push_back(clip);
  if (!current_) {
    current_ = std::move(clip);
    time_ = 0.0f;
    Bind();
    Apply();
  }
}

bool AnimationPlayer::HasClip(std::string_view name) const {
  for (const auto& c : clips_)
    if (c->name == name) return true;
  return false;
}

bool AnimationPlayer::Play(std::string_view name, std::optional<float> normalizedTime) {
  for (const auto& c : clips_) {
    if (c->name != name) continue;
    if (c != current_) {
      current_ = c;
      time_ = 0.0f;
      Bind();
    }
    if (normalizedTime) time_ = *normalizedTime * current_->length;
    Apply();
    return true;
  }
  Log::Warningf("AnimationPlayer: no clip \"{}\" on {}", name, GetNode() ? node().Path() : "");
  return false;
}

const std::string& AnimationPlayer::CurrentState() const {
  static const std::string none;
  return current_ ? current_->name : none;
}

float AnimationPlayer::CurrentStateLength() const { return current_ ? current_->length : 0.0f; }

float AnimationPlayer::NormalizedTime() const {
  return current_ && current_->length > 0.0f ? time_ / current_->length : 0.0f;
}

void AnimationPlayer::ResetToFirstPose() {
  time_ = 0.0f;
  Apply();
}

void AnimationPlayer::Awake() {
  Bind();
  Apply();
}

void AnimationPlayer::Update() { Advance(engine::Time::DeltaTime()); }

void AnimationPlayer::Advance(float seconds) {
  if (!current_) return;
  time_ += seconds * speed_;
  if (time_ < 0.0f) time_ = 0.0f;
  if (!current_->loop && time_ > current_->length) time_ = current_->length;
  Apply();
}

void AnimationPlayer::Bind() {
  bindings_.clear();
  if (!current_ || !GetNode()) return;
  for (const TransformTrack& track : current_->tracks) {
    Node* target = track.path.empty() ? GetNode() : node().Find(track.path);
    if (!target) {
      Log::Warningf("AnimationPlayer: clip \"{}\" animates missing \"{}\"", current_->name,
                    track.path);
      continue;
    }
    bindings_.push_back({target, target->LifeToken(), &track});
  }
}

void AnimationPlayer::Apply() {
  if (!current_) return;
  const float length = current_->length;
  const float t = length > 0.0f ? (current_->loop ? std::fmod(time_, length) : time_) : 0.0f;
  // Most figures hold a pose (standing, seated) or repeat a key: a node that already holds the
  // sampled value is left alone, so its subtree is not dirtied and nothing is normalised again.
  for (Binding& b : bindings_) {
    if (b.life.expired()) continue;
    if (!b.track->position.empty()) {
      const Vector3 p = Sample(b.track->position, t);
      if (!SameBits(b.node->LocalPosition(), p)) b.node->SetLocalPosition(p);
    }
    if (!b.track->rotation.empty()) {
      const Quaternion r = SampleRotation(*b.track, t);
      if (!b.wroteRotation || !SameBits(r, b.sampledRotation) ||
          !SameBits(b.node->LocalRotation(), b.writtenRotation)) {
        b.node->SetLocalRotation(r);
        b.sampledRotation = r;
        b.writtenRotation = b.node->LocalRotation();
        b.wroteRotation = true;
      }
    }
    if (!b.track->scale.empty()) {
      const Vector3 s = Sample(b.track->scale, t);
      if (!SameBits(b.node->LocalScale(), s)) b.node->SetLocalScale(s);
    }
  }
}

}  // namespace engine::animation
