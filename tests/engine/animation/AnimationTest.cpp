/*
 * Drives an animation player through whole engine frames and reads the result from the nodes it
 * moves. Two small clips, one looping and one not, are added to a figure whose child names match
 * the track paths. The tests advance time in steps of 0.1 s, so each expected pose can be worked
 * out from the keys.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationPlayer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Engine;
using engine::Node;
using engine::Quaternion;
using engine::Vector3;
namespace anim = engine::animation;

std::shared_ptr<anim::AnimationClip> Walk() {
  auto clip = std::make_shared<anim::AnimationClip>();
  clip->name = "walk";
  clip->length = 1.0f;
  anim::TransformTrack leg;
  leg.path = "Body/Leg";
  // The position ends where it starts, so it joins up from lap to lap, while the rotation jumps
  // back from 90 degrees to 0.
  leg.position = {{0.0f, {0, 0, 0}}, {0.5f, {0, 0, 1}}, {1.0f, {0, 0, 0}}};
  leg.rotation = {{0.0f, Quaternion::identity()}, {1.0f, Quaternion::Euler(0, 90, 0)}};
  clip->tracks.push_back(leg);
  return clip;
}

std::shared_ptr<anim::AnimationClip> Car() {
  auto clip = std::make_shared<anim::AnimationClip>();
  clip->name = "car";
  clip->length = 4.0f;
  clip->loop = false;
  anim::TransformTrack body;
  body.path = "Body";
  body.scale = {{0.0f, {1, 1, 1}}, {4.0f, {2, 2, 2}}};
  anim::TransformTrack missing;
  // No node has this path, so the clip has to play its other track regardless.
  missing.path = "Nope";
  missing.position = {{0.0f, {1, 1, 1}}};
  clip->tracks = {body, missing};
  return clip;
}

class AnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    engine_.RunFrame(0.0f);
    figure_ = engine_.ActiveScene()->CreateRoot("Figure");
    body_ = figure_->CreateChild("Body");
    leg_ = body_->CreateChild("Leg");
    player_ = figure_->AddComponent<anim::AnimationPlayer>();
    // The clip added first is the one that plays without a call to Play, so the order of these two
    // lines matters.
    player_->AddClip(Walk());
    player_->AddClip(Car());
  }
  void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) engine_.RunFrame(dt);
  }
  Engine engine_;
  Node* figure_ = nullptr;
  Node* body_ = nullptr;
  Node* leg_ = nullptr;
  anim::AnimationPlayer* player_ = nullptr;
};

TEST_F(AnimationTest, DefaultClipLoopsOverItsLength) {
  EXPECT_EQ(player_->CurrentState(), "walk");
  Frames(5);
  EXPECT_NEAR(leg_->LocalPosition().z, 1.0f, 1e-4f);
  EXPECT_NEAR(leg_->LocalEulerAngles().y, 45.0f, 1e-2f);
  Frames(8);  // 1.3 s: second lap
  // 0.3 s into the second lap is 0.3 / 0.5 of the way to the key at z = 1, hence 0.6; the
  // normalized time keeps counting whole laps.
  EXPECT_NEAR(leg_->LocalPosition().z, 0.6f, 1e-4f);
  EXPECT_NEAR(player_->NormalizedTime(), 1.3f, 1e-4f);
}

TEST_F(AnimationTest, PlayByNameSpeedLengthAndFirstPose) {
  EXPECT_TRUE(player_->Play("car"));
  EXPECT_FLOAT_EQ(player_->CurrentStateLength(), 4.0f);
  // Speed 2 turns ten frames into 2 s of clip time, half of its 4 s, so the scale is halfway from
  // 1 to 2.
  player_->SetSpeed(player_->CurrentStateLength() / 2.0f);  // one lap in 2 s
  Frames(10);
  EXPECT_NEAR(body_->LocalScale().x, 1.5f, 1e-4f);
  Frames(20);  // a clip that does not loop holds its last pose
  EXPECT_NEAR(body_->LocalScale().x, 2.0f, 1e-4f);
  player_->SetSpeed(0.0f);
  // With the speed at 0 first, the frames that follow cannot move the clip off its start.
  player_->ResetToFirstPose();
  EXPECT_NEAR(body_->LocalScale().x, 1.0f, 1e-4f);
  Frames(3);
  EXPECT_NEAR(body_->LocalScale().x, 1.0f, 1e-4f);
  // Playing the current clip again carries on; a start time restarts it there.
  player_->SetSpeed(1.0f);
  Frames(10);
  EXPECT_TRUE(player_->Play("car"));
  // The reset also took the time back to 0: one second since then, out of 4, is 0.25.
  EXPECT_NEAR(player_->NormalizedTime(), 0.25f, 1e-4f);
  EXPECT_TRUE(player_->Play("car", 0.0f));
  EXPECT_FLOAT_EQ(player_->NormalizedTime(), 0.0f);
}

TEST_F(AnimationTest, UnknownClipAndDisabledPlayer) {
  EXPECT_FALSE(player_->Play("horse"));
  EXPECT_EQ(player_->CurrentState(), "walk");
  Frames(2);
  player_->SetEnabled(false);
  const Vector3 held = leg_->LocalPosition();
  // Still running, the leg would go from z = 0.4 at 0.2 s to z = 1 at 0.5 s.
  Frames(3);
  EXPECT_EQ(leg_->LocalPosition(), held);
}

}  // namespace
