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

bool g_sceneUnseen = false;

// The players whose pose waits, in the order they started waiting; a player that goes leaves
// a hole.
std::vector<AnimationPlayer*>& Waiting() {
  static std::vector<AnimationPlayer*> list;
  return list;
}

}  // namespace

AnimationPlayer::~AnimationPlayer() {
  if (waitingSlot_ != kNotListed) Waiting()[waitingSlot_] = nullptr;
}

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
      const bool hadBindings = hasBindings_;
      const std::size_t previous = current_index_;
      const std::shared_ptr<const AnimationClip> before = current_;
      current_ = c;
      Bind();
      // A waiting pose of the old clip is written first where the new clip will not write
      // over it, so that those transforms hold what the old clip last gave them.
      if (poseWaiting_ && hadBindings && before && !Covers(bound_[previous].bindings)) {
        const std::size_t next = current_index_;
        const bool nextBound = hasBindings_;
        current_ = before;
        current_index_ = previous;
        hasBindings_ = true;
        Apply();
        current_ = c;
        current_index_ = next;
        hasBindings_ = nextBound;
      }
      time_ = 0.0f;
    }
    if (normalizedTime) time_ = *normalizedTime * current_->length;
    Pose();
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
  Pose();
}

void AnimationPlayer::SetPoseOnlyShown(bool on) {
  poseOnlyShown_ = on;
  if (!on && poseWaiting_) Apply();
}

void AnimationPlayer::SetSceneUnseen(bool unseen) {
  g_sceneUnseen = unseen;
  if (!unseen) CatchUpPoses();
}

bool AnimationPlayer::SceneUnseen() { return g_sceneUnseen; }

void AnimationPlayer::CatchUpPoses() {
  auto& list = Waiting();
  // Writing a pose never makes another wait, so the list does not grow meanwhile.
  for (AnimationPlayer* p : list) {
    if (!p) continue;
    p->waitingSlot_ = kNotListed;
    if (p->poseWaiting_) p->Apply();
  }
  list.clear();
}

void AnimationPlayer::Awake() {
  // The children may be new: every clip's targets are looked up again.
  bound_.clear();
  hasBindings_ = false;
  Bind();
  Apply();
}

void AnimationPlayer::Update() { Advance(engine::Time::DeltaTime()); }

void AnimationPlayer::OnDestroy() {
  // The nodes may outlive the player; they keep the pose it last showed.
  if (poseWaiting_) Apply();
}

void AnimationPlayer::Advance(float seconds) {
  if (!current_) return;
  time_ += seconds * speed_;
  if (time_ < 0.0f) time_ = 0.0f;
  if (!current_->loop && time_ > current_->length) time_ = current_->length;
  Pose();
}

bool AnimationPlayer::Defers() const { return poseOnlyShown_ && g_sceneUnseen; }

void AnimationPlayer::Pose() {
  if (Defers()) {
    LeaveWaiting();
  } else {
    Apply();
  }
}

void AnimationPlayer::LeaveWaiting() {
  poseWaiting_ = true;
  if (waitingSlot_ != kNotListed) return;
  waitingSlot_ = Waiting().size();
  Waiting().push_back(this);
}

void AnimationPlayer::Bind() {
  hasBindings_ = false;
  if (!current_ || !GetNode()) return;
  ClipBindings* entry = nullptr;
  for (std::size_t i = 0; i < bound_.size(); ++i) {
    if (bound_[i].clip == current_.get()) {
      entry = &bound_[i];
      current_index_ = i;
      break;
    }
  }
  if (entry && entry->complete) {
    bool alive = true;
    for (const Binding& b : entry->bindings) alive = alive && !b.life.expired();
    if (alive) {
      // As freshly bound: the first pose of the clip is written whatever the nodes hold.
      for (Binding& b : entry->bindings) b.wroteRotation = false;
      hasBindings_ = true;
      return;
    }
  }
  if (!entry) {
    current_index_ = bound_.size();
    entry = &bound_.emplace_back();
    entry->clip = current_.get();
  }
  entry->bindings.clear();
  entry->complete = true;
  for (const TransformTrack& track : current_->tracks) {
    Node* target = track.path.empty() ? GetNode() : node().Find(track.path);
    if (!target) {
      Log::Warningf("AnimationPlayer: clip \"{}\" animates missing \"{}\"", current_->name,
                    track.path);
      entry->complete = false;
      continue;
    }
    entry->bindings.push_back({target, target->LifeToken(), &track});
  }
  hasBindings_ = true;
}

bool AnimationPlayer::Covers(const std::vector<Binding>& previous) const {
  if (!hasBindings_) return false;
  const std::vector<Binding>& next = bound_[current_index_].bindings;
  for (const Binding& old : previous) {
    if (old.life.expired()) continue;
    bool position = old.track->position.empty();
    bool rotation = old.track->rotation.empty();
    bool scale = old.track->scale.empty();
    for (const Binding& b : next) {
      if (b.node != old.node) continue;
      position = position || !b.track->position.empty();
      rotation = rotation || !b.track->rotation.empty();
      scale = scale || !b.track->scale.empty();
    }
    if (!position || !rotation || !scale) return false;
  }
  return true;
}

void AnimationPlayer::Apply() {
  poseWaiting_ = false;
  if (!current_ || !hasBindings_) return;
  const float length = current_->length;
  const float t = length > 0.0f ? (current_->loop ? std::fmod(time_, length) : time_) : 0.0f;
  // Most figures hold a pose (standing, seated) or repeat a key: a node that already holds the
  // sampled value is left alone, so its subtree is not dirtied and nothing is normalised again.
  for (Binding& b : CurrentBindings()) {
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
