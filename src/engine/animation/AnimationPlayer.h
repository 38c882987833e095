#pragma once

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
class AnimationPlayer : public Component {
 public:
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

  // Binds the tracks again: the figure's children may have been built after the clips.
  void Awake() override;
  void Update() override;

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
  void Bind();
  void Apply();

  std::vector<std::shared_ptr<const AnimationClip>> clips_;
  std::shared_ptr<const AnimationClip> current_;
  std::vector<Binding> bindings_;
  float time_ = 0.0f;  // seconds into the clip, full loops included
  float speed_ = 1.0f;
};

}  // namespace engine::animation
