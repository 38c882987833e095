#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "HarbourRun.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace content_test {
namespace {

template <typename T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// What one node holds, and whether a waiting pose of its figure's clip drives it.
struct NodeState {
  std::string path;
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 scale;
  engine::Vector3 world;
  bool active = false;
  bool underWaitingPose = false;
};

void Collect(engine::Node& node, bool underWaitingPose, std::vector<NodeState>& out) {
  out.push_back({node.Path(), node.LocalPosition(), node.LocalRotation(), node.LocalScale(),
                 node.Position(), node.ActiveSelf(), underWaitingPose});
  auto* player = node.GetComponent<engine::animation::AnimationPlayer>();
  const bool waiting = underWaitingPose || (player && player->PoseWaiting());
  for (std::size_t i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), waiting, out);
}

std::vector<NodeState> Everything(engine::Engine& engine) {
  std::vector<NodeState> out;
  for (engine::Scene* scene : {engine.ActiveScene(), &engine.PersistentScene()})
    for (std::size_t i = 0; i < scene->RootCount(); ++i) Collect(*scene->RootAt(i), false, out);
  return out;
}

// Gives the test the fixture's preparation of a save.
struct Save : HarbourFixture {
  using HarbourFixture::Prepare;
};

struct Played {
  std::vector<NodeState> before;  // before a frame is built
  std::vector<NodeState> after;   // once a frame has been built
  int waiting = 0;                // figures whose pose waited
};

// The full harbour played for a minute of 0.1 s frames without building a frame, as the
// screen bot plays it (`unseen`: its render system draws nothing) or with every pose written
// as it changes; then one frame is built, as for a picture.
Played PlayFullHarbour(bool unseen) {
  Played played;
  {
    FakeClock clock;
    GameRun run(clock);
    engine::Engine& engine = run.harness.GetEngine();
    // The bot's runs have a render system that draws nothing; without one nothing waits.
    std::optional<engine::RenderSystem> render;
    if (unseen) {
      render.emplace(engine, nullptr);
      render->SetDrawing(false);
    }
    run.SkipConsent();
    Save::Prepare(HarbourSave::Full());
    EXPECT_TRUE(run.harness.Boot("Boot"));
    EXPECT_TRUE(run.harness.StepUntil([&] { return run.PageOpen(); }, 5.0));
    for (int i = 0; i < 600; ++i) engine.RunFrame(0.1f);
    played.before = Everything(engine);
    std::set<std::string> figures;
    for (const NodeState& n : played.before)
      if (n.underWaitingPose) figures.insert(n.path.substr(0, n.path.rfind('/')));
    played.waiting = static_cast<int>(figures.size());
    if (!render) render.emplace(engine, nullptr);
    render->BuildFrame();
    played.after = Everything(engine);
  }
  Orvane::ObjPool::Clear();
  return played;
}

void ExpectSame(const NodeState& a, const NodeState& b) {
  ASSERT_EQ(a.path, b.path);
  EXPECT_TRUE(SameBits(a.position, b.position)) << a.path;
  EXPECT_TRUE(SameBits(a.rotation, b.rotation)) << a.path;
  EXPECT_TRUE(SameBits(a.scale, b.scale)) << a.path;
  EXPECT_TRUE(SameBits(a.world, b.world)) << a.path;
  EXPECT_EQ(a.active, b.active) << a.path;
}

// With nothing drawn the visitors' limbs may wait for a picture; everything else (the page,
// the icons over the docks and parks, the floating prop, the figures themselves, boats, rides)
// holds exactly what it holds when every pose is written, and once a frame is built the limbs
// do too.
TEST(UnseenHarbourTest, ABotRunHoldsEveryTransformOfADrawnRunAndItsPicturesTheSamePoses) {
  const Played drawn = PlayFullHarbour(false);
  const Played unseen = PlayFullHarbour(true);
  EXPECT_EQ(drawn.waiting, 0);
  EXPECT_GT(unseen.waiting, 100) << "the walkers' poses waited";
  ASSERT_EQ(drawn.before.size(), unseen.before.size());
  for (std::size_t i = 0; i < drawn.before.size(); ++i) {
    if (unseen.before[i].underWaitingPose) continue;
    ExpectSame(drawn.before[i], unseen.before[i]);
    if (::testing::Test::HasFailure()) return;
  }
  ASSERT_EQ(drawn.after.size(), unseen.after.size());
  for (std::size_t i = 0; i < drawn.after.size(); ++i) {
    ExpectSame(drawn.after[i], unseen.after[i]);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
}  // namespace content_test
