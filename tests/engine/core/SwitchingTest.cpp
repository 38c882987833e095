/*
 * Exercises the frame loop and the transform cache while things change between frames. The
 * fixture's engine loads an empty scene, each test builds its own nodes in it, and RunFrame drives
 * the callbacks that the small counting components record. The first two tests compare those
 * counts across switching, destroying and inheritance. The last one runs no frame of its own and
 * reads positions directly after moves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

class Counter : public engine::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Nothing to do every frame, but a Start.
class Marker : public engine::Component {
 public:
  int starts = 0;
  void Start() override { ++starts; }
};

// Gets its frame callbacks from its base.
class LateCounter : public Counter {
 public:
  int lates = 0;
  void LateUpdate() override { ++lates; }
};
// Overrides nothing itself, so its frame callbacks can only be found through two levels of base
// class.
class InheritsBoth : public LateCounter {};

class SwitchingTest : public ::testing::Test {
 protected:
  // One frame runs on the empty scene before a test adds nodes, so the counts a test sees come
  // from its own frames.
  void SetUp() override {
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    engine_.RunFrame(0.02f);
  }
  engine::Engine engine_;
};

TEST_F(SwitchingTest, ComponentsSwitchedOffAndOnOftenUpdateOncePerFrameWhileOn) {
  engine::Node* root = engine_.ActiveScene()->CreateRoot("Crowd");
  std::vector<Counter*> counters;
  for (int i = 0; i < 60; ++i)
    counters.push_back(root->CreateChild("C" + std::to_string(i))->AddComponent<Counter>());
  engine_.RunFrame(0.02f);
  for (Counter* c : counters) c->updates = 0;
  for (int frame = 0; frame < 30; ++frame) {
    // Switch a changing set off, some of them on again in the same frame, some twice.
    for (int i = 0; i < 60; ++i) {
      Counter* c = counters[static_cast<std::size_t>(i)];
      // Each component is off in one frame of three, and the set shifts every time: frame 0 leaves
      // out 0, 3, 6 and so on, frame 1 leaves out 2, 5, 8.
      const bool on = (i + frame) % 3 != 0;
      c->SetEnabled(false);
      // Adds a full on and off round before the final state, so one component can change state
      // several times between two frames. Only the last call may decide whether it updates.
      if ((i + frame) % 5 == 0) {
        c->SetEnabled(true);
        c->SetEnabled(false);
      }
      c->SetEnabled(on);
    }
    std::vector<int> before;
    // Taken after the switching and just before the frame, so the difference counts what RunFrame
    // alone did.
    for (Counter* c : counters) before.push_back(c->updates);
    engine_.RunFrame(0.02f);
    for (int i = 0; i < 60; ++i) {
      const int got =
          counters[static_cast<std::size_t>(i)]->updates - before[static_cast<std::size_t>(i)];
      EXPECT_EQ(got, (i + frame) % 3 != 0 ? 1 : 0) << "component " << i << " frame " << frame;
    }
  }
  // Nodes switched off and on, and destroyed, leave the others untouched.
  counters[7]->node().SetActive(false);
  engine::Node::Destroy(&counters[8]->node());
  // The destroyed component's pointer has to leave the list before the loop below touches it.
  // Erasing shifts the rest down: index 7 still means C7, but index 9 now means C10.
  counters.erase(counters.begin() + 8);
  engine_.RunFrame(0.02f);
  counters[7]->node().SetActive(true);
  // The last round, frame 29, left C10 off because (10 + 29) % 3 is 0. Without this loop the check
  // on index 9 would see no update.
  for (Counter* c : counters) c->SetEnabled(true);
  const int before = counters[9]->updates;
  engine_.RunFrame(0.02f);
  EXPECT_EQ(counters[9]->updates, before + 1);
  EXPECT_EQ(counters[7]->updates > 0, true);
}

TEST_F(SwitchingTest, TheFrameLoopCallsExactlyTheCallbacksAClassHas) {
  engine::Node* n = engine_.ActiveScene()->CreateRoot("Node");
  auto* marker = n->AddComponent<Marker>();
  auto* both = n->AddComponent<InheritsBoth>();
  auto* counter = n->AddComponent<Counter>();
  // Start is not a frame callback, so a class that has only Start reports no flags at all.
  EXPECT_EQ(engine::FrameCallsOf<Marker>(), 0);
  EXPECT_EQ(engine::FrameCallsOf<Counter>(), engine::kCallsUpdate);
  EXPECT_EQ(engine::FrameCallsOf<InheritsBoth>(), engine::kCallsUpdate | engine::kCallsLateUpdate);
  for (int i = 0; i < 3; ++i) engine_.RunFrame(0.02f);
  EXPECT_EQ(marker->starts, 1) << "a component without frame callbacks still starts";
  EXPECT_EQ(both->updates, 3);
  EXPECT_EQ(both->lates, 3);
  EXPECT_EQ(counter->updates, 3);
  // Switching one without callbacks off and on again starts nothing twice and costs nothing.
  marker->SetEnabled(false);
  marker->SetEnabled(true);
  // Only this one stays off for the fourth frame, so its count remains at 3 while the plain
  // counter reaches 4.
  both->SetEnabled(false);
  engine_.RunFrame(0.02f);
  EXPECT_EQ(marker->starts, 1);
  EXPECT_EQ(both->updates, 3);
  EXPECT_EQ(counter->updates, 4);
}

TEST_F(SwitchingTest, AGrandchildFollowsEveryMoveOfItsAncestorsWhateverIsReadBetween) {
  engine::Node* root = engine_.ActiveScene()->CreateRoot("Root");
  engine::Node* child = root->CreateChild("Child");
  engine::Node* leaf = child->CreateChild("Leaf");
  child->SetLocalPosition({1, 0, 0});
  leaf->SetLocalPosition({0, 1, 0});
  EXPECT_EQ(leaf->Position(), (engine::Vector3{1, 1, 0}));
  // Two moves with no read between them, then a read of the middle node only.
  root->SetLocalPosition({10, 0, 0});
  root->SetLocalPosition({20, 0, 0});
  // With no rotation or scale the offsets simply add up: 20 from the root and 1 from the child.
  // The leaf is left unread here, so it still has both root moves to catch up with.
  EXPECT_EQ(child->Position(), (engine::Vector3{21, 0, 0}));
  child->SetLocalPosition({2, 0, 0});
  // Must combine the root moves made before the last read with the child's move after it: 20 + 2
  // in x, and the leaf's own 1 in y.
  EXPECT_EQ(leaf->Position(), (engine::Vector3{22, 1, 0}));
  const auto version = leaf->TransformVersion();
  root->SetLocalPosition({30, 0, 0});
  // The version is compared before the position is read again, so the move itself has to show in
  // it, without a position read first.
  EXPECT_NE(leaf->TransformVersion(), version);
  EXPECT_EQ(leaf->Position(), (engine::Vector3{32, 1, 0}));
}

}  // namespace
