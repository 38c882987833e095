#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine::animation {

// Plays named clips on the transforms below its node, on game time times its speed. The first
// clip added is the default state and plays at once. While the component is disabled the pose
// holds.
//
// A player marked `SetPoseOnlyShown` drives transforms that nothing but the picture reads (a
// figure's limbs). While the scene is unseen (`SetSceneUnseen`: the render system draws
// nothing) such a player keeps its clock and clip but leaves its pose to be worked out later:
// before a frame is built (`CatchUpPoses`), when the scene is seen again, and when it switches
// to a clip that leaves some of the old clip's transforms alone. The pose it then writes is
// the one it would have held had it been written every frame.
class AnimationPlayer : public Component {
 public:
  ~AnimationPlayer() override;

  void AddClip(std::shared_ptr<const AnimationClip> clip);
  bool HasClip(std::string_view name) const;

  // Switches to the clip `name`. Without a time, a clip that is already playing carries on and
  // another starts from its beginning; with one, it starts at that fraction of its length.
  // False (and a warning line) when there is no such clip.
  bool Play(std::string_view name, std::optional<float> normalizedTime = std::nullopt);
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // The current clip's name ("" without one), its length in seconds, and the fraction played
  // (counting full loops, like 2.5 in the middle of the third lap).
  const std::string& CurrentState() const;
  float CurrentStateLength() const;
  float NormalizedTime() const;
  // Puts every animated transform in the current clip's first pose and starts it again.
  void ResetToFirstPose();
  // Advances by `seconds` as a frame would (before the speed is applied).
  void Advance(float seconds);

  // Whether only the picture reads the transforms this player drives (see above). Off by
  // default: rides carry seats, UI effects are read by the page.
  void SetPoseOnlyShown(bool on);
  bool PoseOnlyShown() const { return poseOnlyShown_; }
  // Whether the pose this player shows is still to be written.
  bool PoseWaiting() const { return poseWaiting_; }

  // While true, players whose pose only shows leave it waiting. Turning it off writes every
  // waiting pose at once.
  static void SetSceneUnseen(bool unseen);
  static bool SceneUnseen();
  // Writes every waiting pose (before a frame is built or a picture taken).
  static void CatchUpPoses();

  // Binds the tracks again: the figure's children may have been built after the clips.
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Binding {
    Node* node = nullptr;
    std::weak_ptr<const void> life;
    const TransformTrack* track = nullptr;
    // The rotation last sampled and what the node made of it (normalised), so that a pose that
    // did not change is not normalised and written again.
    Quaternion sampledRotation{};
    Quaternion writtenRotation{};
    bool wroteRotation = false;
  };
  // The bindings of one clip, kept while every target lives, so that switching back and forth
  // between clips does not look the tracks up by path every time.
  struct ClipBindings {
    const AnimationClip* clip = nullptr;
    std::vector<Binding> bindings;
    bool complete = false;  // every track found its target
  };
  void Bind();
  void Apply();
  // Writes the pose now, or leaves it waiting while the scene is unseen.
  void Pose();
  bool Defers() const;
  void LeaveWaiting();
  // Whether `next` animates every property of every transform the current clip animates.
  bool Covers(const std::vector<Binding>& next) const;
  std::vector<Binding>& CurrentBindings() { return bound_[current_index_].bindings; }

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::shared_ptr<const AnimationClip> current_;
  std::vector<ClipBindings> bound_;
  std::size_t current_index_ = 0;
  bool hasBindings_ = false;
  float time_ = 0.0f;  // seconds into the clip, full loops included
  float speed_ = 1.0f;
  bool poseOnlyShown_ = false;
  bool poseWaiting_ = false;
  // Where this player stands in the list of waiting poses (kNotListed when it is not there).
  static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
  std::size_t waitingSlot_ = kNotListed;
};

}  // namespace engine::animation
