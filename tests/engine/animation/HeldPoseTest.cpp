/*
 * Guards two shortcuts in the animation code against stale results. The first test lets a player
 * settle on a constant pose, disturbs the node from outside and expects one frame to restore it.
 * The second compares sampling through a track with sampling its bare keys, before and after the
 * keys are edited. Rotations are compared bit by bit, so even a rounding difference fails.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "engine/animation/AnimationPlayer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;
using engine::Quaternion;
using engine::Vector3;
namespace anim = engine::animation;

// Stricter than comparing values: 0 and -0 differ here, and so do q and -q, though both turn a
// node the same way.
bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A pose the player holds is not written again, so whatever else moves the node in between
// must still be put back by the next frame.
TEST(HeldPoseTest, AHeldPoseIsPutBackAfterSomethingElseMovedTheNode) {
  engine::Engine eng;
  eng.RegisterScene("Test", 0, [](engine::Scene&) {});
  eng.LoadScene("Test");
  eng.RunFrame(0.0f);
  Node* figure = eng.ActiveScene()->CreateRoot("Figure");
  Node* arm = figure->CreateChild("Arm");
  auto clip = std::make_shared<anim::AnimationClip>();
  clip->name = "sit";
  clip->loop = false;
  anim::TransformTrack track;
  track.path = "Arm";
  // One key per channel makes every frame sample the same pose, which is what lets the player hold
  // it.
  track.position = {{0.0f, {0, 1, 0}}};
  track.rotation = {{0.0f, Quaternion::Euler(-55, 0, 6)}};
  track.scale = {{0.0f, {1, 2, 1}}};
  clip->tracks.push_back(track);
  auto* player = figure->AddComponent<anim::AnimationPlayer>();
  player->AddClip(clip);
  eng.RunFrame(0.1f);
  const Quaternion held = arm->LocalRotation();
  // The world position is kept as well, to show that it follows when the local pose is put back.
  const Vector3 heldWorld = arm->Position();

  struct Case {
    const char* what;
    void (*move)(Node&);
  };
  const Case cases[] = {
      {"position",
       [](Node& n) {
         n.SetLocalPosition({5, 5, 5});
       }},
      {"rotation",
       [](Node& n) {
         n.SetLocalEulerAngles({0, 90, 0});
       }},
      {"scale",
       [](Node& n) {
         n.SetLocalScale({3, 3, 3});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The moves hit the same arm in turn, so each case relies on the one before having been fully
    // undone.
    c.move(*arm);
    eng.RunFrame(0.1f);
    EXPECT_EQ(arm->LocalPosition(), (Vector3{0, 1, 0}));
    EXPECT_TRUE(SameBits(arm->LocalRotation(), held));
    EXPECT_EQ(arm->LocalScale(), (Vector3{1, 2, 1}));
    EXPECT_EQ(arm->Position(), heldWorld);
  }
}

// Rotation keys keep the arcs between them; keys changed after a first use must be followed.
TEST(HeldPoseTest, RotationSamplesMatchTheKeysEvenAfterTheKeysChange) {
  anim::TransformTrack track;
  track.rotation = {{0.0f, Quaternion::Euler(32, 0, 0)},
                    {0.25f, Quaternion::Euler(-32, 0, 0)},
                    {0.5f, Quaternion::Euler(32, 0, 0)},
                    {0.75f, Quaternion::Euler(32.01f, 0, 0)}};
  // Captures the track by reference, so each call sees the keys as they are by then. Times run
  // from before the first key to past 0.75, and the 0.013 step lands between keys.
  const auto check = [&] {
    for (float t = -0.1f; t < 0.9f; t += 0.013f)
      EXPECT_TRUE(SameBits(anim::SampleRotation(track, t), anim::Sample(track.rotation, t)))
          << "at " << t;
  };
  check();
  // The number of keys stays the same here, so a change of count alone would not reveal the edit.
  track.rotation[1].value = Quaternion::Euler(0, 170, 0);  // now past the half turn
  check();
  // Times after 0.75 used to hold the last key and now lie on a new arc towards 1.0.
  track.rotation.push_back({1.0f, Quaternion::Euler(0, 0, 90)});
  check();
}

}  // namespace
