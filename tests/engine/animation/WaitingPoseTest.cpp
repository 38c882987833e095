#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;
using engine::Quaternion;
using engine::Vector3;
namespace anim = engine::animation;

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

anim::TransformTrack Track(std::string path) {
  anim::TransformTrack t;
  t.path = std::move(path);
  return t;
}

// Three clips as a visitor has them: a looping walk that swings the legs and bobs the body,
// a still stand over the same transforms, and a seat that also moves the legs' position and
// scales the body, which the other two leave alone.
std::vector<std::shared_ptr<anim::AnimationClip>> Clips() {
  auto walk = std::make_shared<anim::AnimationClip>();
  walk->name = "walk";
  walk->length = 0.5f;
  for (const char* leg : {"LegL", "LegR"}) {
    auto t = Track(leg);
    t.rotation = {{0.0f, Quaternion::Euler(32, 0, 0)},
                  {0.25f, Quaternion::Euler(-32, 0, 0)},
                  {0.5f, Quaternion::Euler(32, 0, 0)}};
    walk->tracks.push_back(t);
  }
  auto body = Track("Body");
  body.position = {{0.0f, {0, 1, 0}}, {0.125f, {0, 1.08f, 0}}, {0.25f, {0, 1, 0}}};
  walk->tracks.push_back(body);

  auto idle = std::make_shared<anim::AnimationClip>();
  idle->name = "idle";
  idle->loop = false;
  for (const char* leg : {"LegL", "LegR"}) {
    auto t = Track(leg);
    t.rotation = {{0.0f, Quaternion::identity()}};
    idle->tracks.push_back(t);
  }
  auto stand = Track("Body");
  stand.position = {{0.0f, {0, 1, 0}}};
  idle->tracks.push_back(stand);

  auto car = std::make_shared<anim::AnimationClip>();
  car->name = "car";
  car->length = 2.0f;
  car->loop = false;
  for (const char* leg : {"LegL", "LegR"}) {
    auto t = Track(leg);
    t.position = {{0.0f, {0.2f, 0.12f, 0}}};
    t.rotation = {{0.0f, Quaternion::Euler(-90, 0, 0)}, {2.0f, Quaternion::Euler(-70, 10, 0)}};
    car->tracks.push_back(t);
  }
  auto seated = Track("Body");
  seated.position = {{0.0f, {0, 0.12f, 0}}};
  seated.scale = {{0.0f, {1, 1, 1}}, {2.0f, {1.2f, 0.9f, 1.2f}}};
  car->tracks.push_back(seated);
  return {walk, idle, car};
}

struct Figure {
  Node* root = nullptr;
  std::vector<Node*> parts;
  anim::AnimationPlayer* player = nullptr;
};

Figure MakeFigure(engine::Scene& scene, const std::string& name, bool onlyShown) {
  Figure f;
  f.root = scene.CreateRoot(name);
  Node* body = f.root->CreateChild("Body");
  f.parts = {f.root->CreateChild("LegL"), f.root->CreateChild("LegR"), body,
             body->CreateChild("Head")};
  f.player = f.root->AddComponent<anim::AnimationPlayer>();
  for (const auto& clip : Clips()) f.player->AddClip(clip);
  f.player->SetPoseOnlyShown(onlyShown);
  return f;
}

void ExpectSamePose(const Figure& a, const Figure& b) {
  for (std::size_t i = 0; i < a.parts.size(); ++i) {
    SCOPED_TRACE(a.parts[i]->Name());
    EXPECT_TRUE(SameBits(a.parts[i]->LocalPosition(), b.parts[i]->LocalPosition()));
    EXPECT_TRUE(SameBits(a.parts[i]->LocalRotation(), b.parts[i]->LocalRotation()));
    EXPECT_TRUE(SameBits(a.parts[i]->LocalScale(), b.parts[i]->LocalScale()));
    EXPECT_TRUE(SameBits(a.parts[i]->Position(), b.parts[i]->Position()));
  }
}

class WaitingPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    engine_.RunFrame(0.0f);
  }
  void TearDown() override { anim::AnimationPlayer::SetSceneUnseen(false); }
  engine::Scene& Scene() { return *engine_.ActiveScene(); }

  engine::Engine engine_;
};

// A figure whose pose waited while nothing was drawn, caught up, holds exactly the pose of a
// twin that was posed every frame, through walks, stands and rides in every order, with the
// player switched off and on as the visitors' are, and pictures taken now and then or only at
// the end.
TEST_F(WaitingPoseTest, ACaughtUpPoseIsThePoseOfAFigurePosedEveryFrame) {
  struct Step {
    const char* clip;
    bool enabled;
    int frames;
    bool picture;  // caught up and compared after this step
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"walk on", {{"walk", true, 17, true}}},
      {"walk, stand", {{"walk", true, 7, false}, {"idle", false, 3, true}}},
      {"ride, then walk: the legs keep the seat's place",
       {{"car", true, 9, false}, {"walk", true, 6, true}}},
      {"ride, stand: the body keeps the seat's scale",
       {{"car", true, 30, false}, {"idle", false, 2, true}}},
      {"walk, ride, walk, stand",
       {{"walk", true, 5, true},
        {"car", false, 2, false},
        {"walk", true, 3, true},
        {"idle", false, 1, false},
        {"car", true, 4, false},
        {"walk", true, 2, true}}},
      {"stand, walk again from the start", {{"idle", false, 2, false}, {"walk", true, 4, true}}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    anim::AnimationPlayer::SetSceneUnseen(false);
    Figure seen = MakeFigure(Scene(), "Seen" + std::to_string(n), false);
    Figure unseen = MakeFigure(Scene(), "Unseen" + std::to_string(n), true);
    ++n;
    anim::AnimationPlayer::SetSceneUnseen(true);
    bool waited = false;
    for (const Step& s : c.steps) {
      for (Figure* f : {&seen, &unseen}) {
        ASSERT_TRUE(f->player->Play(s.clip));
        f->player->SetEnabled(s.enabled);
      }
      for (int i = 0; i < s.frames; ++i) {
        engine_.RunFrame(0.033f);
        waited = waited || unseen.player->PoseWaiting();
        EXPECT_FALSE(seen.player->PoseWaiting());
      }
      if (!s.picture) continue;
      anim::AnimationPlayer::CatchUpPoses();
      EXPECT_FALSE(unseen.player->PoseWaiting());
      ExpectSamePose(seen, unseen);
    }
    EXPECT_TRUE(waited);
    engine::Node::Destroy(seen.root);
    engine::Node::Destroy(unseen.root);
    engine_.RunFrame(0.0f);
  }
}

// Seen again, every waiting pose is written at once; a player not marked as only shown, and
// one whose mark is taken off, keep their nodes current all along.
TEST_F(WaitingPoseTest, SeeingTheSceneAgainWritesEveryWaitingPose) {
  Figure reference = MakeFigure(Scene(), "Reference", false);
  Figure shown = MakeFigure(Scene(), "Shown", true);
  Figure read = MakeFigure(Scene(), "Read", false);
  Figure unmarked = MakeFigure(Scene(), "Unmarked", true);
  for (Figure* f : {&reference, &shown, &read, &unmarked}) f->player->Play("walk");
  anim::AnimationPlayer::SetSceneUnseen(true);
  EXPECT_TRUE(anim::AnimationPlayer::SceneUnseen());
  engine_.RunFrame(0.07f);
  EXPECT_TRUE(shown.player->PoseWaiting());
  EXPECT_FALSE(read.player->PoseWaiting());
  ExpectSamePose(reference, read);
  unmarked.player->SetPoseOnlyShown(false);
  EXPECT_FALSE(unmarked.player->PoseWaiting());
  ExpectSamePose(reference, unmarked);
  engine_.RunFrame(0.07f);
  ExpectSamePose(reference, unmarked);

  anim::AnimationPlayer::SetSceneUnseen(false);
  EXPECT_FALSE(shown.player->PoseWaiting());
  ExpectSamePose(reference, shown);
  engine_.RunFrame(0.07f);
  ExpectSamePose(reference, shown);
}

// Players that go while their pose waits leave nothing behind for the catch-up, and a player
// removed from nodes that stay leaves them in the pose it last showed.
TEST_F(WaitingPoseTest, PlayersThatGoWhileTheirPoseWaitsAreHandled) {
  Figure reference = MakeFigure(Scene(), "Reference", false);
  Figure kept = MakeFigure(Scene(), "Kept", true);
  Figure gone = MakeFigure(Scene(), "Gone", true);
  anim::AnimationPlayer::SetSceneUnseen(true);
  for (Figure* f : {&reference, &kept, &gone}) f->player->Play("car");
  engine_.RunFrame(0.5f);
  ASSERT_TRUE(kept.player->PoseWaiting());
  engine::Node::Destroy(gone.root);
  engine::Component::Destroy(reference.player);
  engine::Component::Destroy(kept.player);
  engine_.RunFrame(0.5f);
  anim::AnimationPlayer::CatchUpPoses();
  ExpectSamePose(reference, kept);
}

// Switching between clips keeps their bindings; a target that was destroyed and made again
// under the same path is found again.
TEST_F(WaitingPoseTest, AClipFindsATargetMadeAgainUnderItsPath) {
  Figure reference = MakeFigure(Scene(), "Reference", false);
  Figure f = MakeFigure(Scene(), "Figure", false);
  f.player->Play("car");
  f.player->Play("walk");
  engine::Node::Destroy(f.parts[0]);
  engine_.RunFrame(0.0f);
  Node* leg = f.root->CreateChild("LegL");
  for (const char* clip : {"car", "walk", "car"}) {
    SCOPED_TRACE(clip);
    reference.player->Play(clip);
    f.player->Play(clip);
    EXPECT_TRUE(SameBits(leg->LocalPosition(), reference.parts[0]->LocalPosition()));
    EXPECT_TRUE(SameBits(leg->LocalRotation(), reference.parts[0]->LocalRotation()));
  }
  EXPECT_EQ(leg->LocalPosition(), (Vector3{0.2f, 0.12f, 0}));
}

}  // namespace
