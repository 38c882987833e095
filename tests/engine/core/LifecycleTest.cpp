#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Node;

std::vector<std::string> g_events;

class Recorder : public Component {
 public:
  explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { g_events.push_back(tag_ + ".Awake"); }
  void OnEnable() override { g_events.push_back(tag_ + ".OnEnable"); }
  void Start() override { g_events.push_back(tag_ + ".Start"); }
  void Update() override { g_events.push_back(tag_ + ".Update"); }
  void LateUpdate() override { g_events.push_back(tag_ + ".LateUpdate"); }
  void FixedUpdate() override { g_events.push_back(tag_ + ".FixedUpdate"); }
  void OnDisable() override { g_events.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
};

// Counts the frames its routine and its delayed call see, so a test can tell whether they
// still run.
class Ticker : public Component {
 public:
  int ticks = 0;
  int invoked = 0;
  void OnEnable() override {
    StartCoroutine(Loop());
    Invoke([this] { ++invoked; }, 0.05f);
  }
  engine::Routine Loop() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame();
    }
  }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    engine_.RunFrame(0.0f);
  }
  engine::Scene& scene() { return *engine_.ActiveScene(); }
  Engine engine_;
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartUpdateLateInOrder) {
  Node* n = scene().CreateRoot("a");
  n->AddComponent<Recorder>("a");
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  g_events.clear();
  engine_.RunFrame(0.01f);  // shorter than the fixed step: no FixedUpdate
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Start", "a.Update", "a.LateUpdate"}));
  g_events.clear();
  engine_.RunFrame(0.02f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveNodeWakesOnlyWhenActivated) {
  auto detached = std::make_unique<Node>("p");
  detached->SetActive(false);
  detached->AddComponent<Recorder>("p");
  Node* n = scene().AddRoot(std::move(detached));
  engine_.RunFrame(0.01f);
  EXPECT_TRUE(g_events.empty());
  n->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  n->SetActive(false);
  n->SetActive(true);
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  Node* n = scene().CreateRoot("d");
  n->AddComponent<Recorder>("d");
  engine_.RunFrame(0.004f);
  g_events.clear();

  class Killer : public Component {
   public:
    explicit Killer(Node* victim) : victim_(victim) {}
    void Update() override { Node::Destroy(victim_); }
    Node* victim_;
  };
  Node* k = scene().CreateRoot("k");
  k->AddComponent<Killer>(n);
  engine_.RunFrame(0.004f);  // Killer starts and updates after d updated; d still late-updates
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"d.Update", "d.LateUpdate", "d.OnDisable", "d.OnDestroy"}));
  EXPECT_EQ(scene().Find("d"), nullptr);
}

TEST_F(LifecycleTest, SceneLoadCompletesOnTheNextFrameAndKeepsPersistentObjects) {
  engine::Connections kept;
  Node* keep = scene().CreateRoot("keep");
  keep->AddComponent<Recorder>("keep");
  engine_.DontDestroyOnLoad(keep);
  Node* gone = scene().CreateRoot("gone");
  gone->AddComponent<Recorder>("gone");
  engine_.RegisterScene(
      "Next", 1, [](engine::Scene& s) { s.CreateRoot("fresh")->AddComponent<Recorder>("fresh"); });
  int loaded = 0;
  kept += engine_.sceneLoaded.Add([&](engine::Scene& s) {
    ++loaded;
    EXPECT_EQ(s.Name(), "Next");
  });
  g_events.clear();
  ASSERT_TRUE(engine_.LoadScene(1));
  EXPECT_EQ(engine_.ActiveScene()->Name(), "Test");
  EXPECT_EQ(loaded, 0);
  engine_.RunFrame(0.01f);
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(engine_.ActiveScene()->Name(), "Next");
  EXPECT_NE(engine_.Find("keep"), nullptr);
  EXPECT_EQ(engine_.Find("gone"), nullptr);
  const std::vector<std::string> head(g_events.begin(), g_events.begin() + 4);
  EXPECT_EQ(head, (std::vector<std::string>{"gone.OnDisable", "gone.OnDestroy", "fresh.Awake",
                                            "fresh.OnEnable"}));
  EXPECT_FALSE(engine_.LoadScene("Missing"));
}

// Leaving the live scene is a transition like any other: OnDisable, and the routines and
// delayed calls end; coming back enables again without a second Awake or Start.
TEST_F(LifecycleTest, DetachDisablesAndEndsRoutinesLikeDeactivation) {
  Node* n = scene().CreateRoot("n");
  n->AddComponent<Recorder>("n");
  auto* ticker = n->AddComponent<Ticker>();
  engine_.RunFrame(0.01f);
  engine_.RunFrame(0.01f);
  const int ticksBefore = ticker->ticks;
  EXPECT_GT(ticksBefore, 1);
  g_events.clear();

  std::unique_ptr<Node> owned = n->Detach();
  ASSERT_EQ(owned.get(), n);
  EXPECT_FALSE(n->IsLive());
  EXPECT_EQ(g_events, (std::vector<std::string>{"n.OnDisable"}));
  EXPECT_EQ(engine_.Routines().Count(), 0u);
  for (int i = 0; i < 10; ++i) engine_.RunFrame(0.01f);
  EXPECT_EQ(ticker->ticks, ticksBefore);
  EXPECT_EQ(ticker->invoked, 0);  // the delayed call was due after 0.05 s

  g_events.clear();
  scene().AddRoot(std::move(owned));
  engine_.RunFrame(0.01f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"n.OnEnable", "n.Update", "n.LateUpdate"}));
  EXPECT_EQ(ticker->ticks, ticksBefore + 2);  // a fresh routine from OnEnable
}

// Moves between parents in every combination of live and active: each node sees exactly the
// transitions between the state it had and the one it has, never a wake-up on the way.
TEST_F(LifecycleTest, MovingBetweenParentsRunsOnlyTheTransitionsItCauses) {
  struct Case {
    const char* name;
    bool fromLive, fromActive, toLive, toActive;
    std::vector<std::string> events;
  };
  const std::vector<Case> cases = {
      {"live active to detached active", true, true, false, true, {"m.OnDisable"}},
      {"live active to live inactive", true, true, true, false, {"m.OnDisable"}},
      {"live inactive to detached active", true, false, false, true, {}},
      {"detached active to live inactive", false, true, true, false, {}},
      {"detached inactive to live active", false, false, true, true, {"m.Awake", "m.OnEnable"}},
      {"live active to live active", true, true, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto makeParent = [&](bool live, bool active, std::unique_ptr<Node>& holder) {
      Node* p = nullptr;
      if (live) {
        p = scene().CreateRoot("parent");
      } else {
        holder = std::make_unique<Node>("parent");
        p = holder.get();
      }
      p->SetActive(active);
      return p;
    };
    std::unique_ptr<Node> fromHolder, toHolder;
    Node* from = makeParent(c.fromLive, c.fromActive, fromHolder);
    Node* to = makeParent(c.toLive, c.toActive, toHolder);
    Node* m = from->CreateChild("m");
    m->AddComponent<Recorder>("m");
    auto* ticker = m->AddComponent<Ticker>();
    engine_.RunFrame(0.01f);
    g_events.clear();
    const int ticks = ticker->ticks;

    m->SetParent(to);
    EXPECT_EQ(g_events, c.events);
    engine_.RunFrame(0.01f);
    const bool runsAfter = c.toLive && c.toActive;
    const bool ranBefore = c.fromLive && c.fromActive;
    // A routine survives only a move that keeps the node running.
    if (ranBefore && runsAfter)
      EXPECT_EQ(ticker->ticks, ticks + 1);
    else if (runsAfter)
      EXPECT_EQ(ticker->ticks, ticks + 2);  // started afresh by OnEnable, then the frame
    else
      EXPECT_EQ(ticker->ticks, ticks);
    if (c.fromLive) Node::DestroyImmediate(from);
    if (c.toLive) Node::DestroyImmediate(to);
    g_events.clear();
  }
}

// An Awake that deactivates its own node stops the wake-up there: the components woken before
// it are disabled again, the later ones and the children wait for the next activation.
TEST_F(LifecycleTest, AwakeThatDeactivatesItsNodeStopsTheWakeUp) {
  class Hider : public Component {
   public:
    void Awake() override {
      g_events.push_back("hider.Awake");
      node().SetActive(false);
    }
    void OnEnable() override { g_events.push_back("hider.OnEnable"); }
    void Start() override { g_events.push_back("hider.Start"); }
  };
  auto tree = std::make_unique<Node>("n");
  tree->AddComponent<Recorder>("first");
  tree->AddComponent<Hider>();
  tree->AddComponent<Recorder>("last");
  tree->CreateChild("child")->AddComponent<Recorder>("child");
  Node* n = scene().AddRoot(std::move(tree));
  EXPECT_EQ(g_events, (std::vector<std::string>{"first.Awake", "first.OnEnable", "hider.Awake",
                                                "first.OnDisable"}));
  EXPECT_FALSE(n->ActiveSelf());
  g_events.clear();
  engine_.RunFrame(0.01f);
  EXPECT_TRUE(g_events.empty());

  n->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"first.OnEnable", "hider.OnEnable", "last.Awake",
                                                "last.OnEnable", "child.Awake", "child.OnEnable"}));
}

// Destruction disables the whole subtree before it destroys any of it, and routines end with
// the component that owns them; disabling a component alone leaves its routines running.
TEST_F(LifecycleTest, DestructionDisablesTheSubtreeFirstAndEndsOnlyTheOwnersRoutines) {
  Node* parent = scene().CreateRoot("p");
  parent->AddComponent<Recorder>("p");
  parent->CreateChild("c")->AddComponent<Recorder>("c");
  auto* kept = parent->AddComponent<Ticker>();
  auto* gone = parent->AddComponent<Ticker>();
  engine_.RunFrame(0.01f);

  Component::Destroy(gone);
  kept->SetEnabled(false);
  const int keptTicks = kept->ticks;
  engine_.RunFrame(0.01f);
  engine_.RunFrame(0.01f);
  EXPECT_EQ(kept->ticks, keptTicks + 2);
  EXPECT_EQ(parent->ComponentCount(), 2u);  // the destroyed ticker is gone

  g_events.clear();
  Node::Destroy(parent);
  engine_.RunFrame(0.01f);
  const std::vector<std::string> tail(g_events.end() - 4, g_events.end());
  EXPECT_EQ(tail,
            (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
  EXPECT_EQ(engine_.Routines().Count(), 0u);
}

// A node scheduled for destruction may go earlier (immediately, or with its parent); the end of
// the frame then has nothing left to do for it.
TEST_F(LifecycleTest, ANodeGoneBeforeTheEndOfTheFrameIsSkippedThere) {
  Node* parent = scene().CreateRoot("p");
  Node* child = parent->CreateChild("c");
  child->AddComponent<Recorder>("c");
  Node* lone = scene().CreateRoot("lone");
  lone->AddComponent<Recorder>("lone");
  Node::Destroy(child);
  Node::Destroy(lone);
  Node::DestroyImmediate(parent);
  Node::DestroyImmediate(lone);
  g_events.clear();
  engine_.RunFrame(0.01f);
  EXPECT_TRUE(g_events.empty());
  EXPECT_EQ(scene().RootCount(), 0u);
}

TEST_F(LifecycleTest, RoutinesDoNotStartOnANodeThatDoesNotRun) {
  class Host : public Component {};
  auto detached = std::make_unique<Node>("detached");
  auto* host = detached->AddComponent<Host>();
  Node* inactive = scene().CreateRoot("inactive");
  inactive->SetActive(false);
  auto* sleeper = inactive->AddComponent<Host>();
  int ran = 0;
  auto routine = [&ran]() -> engine::Routine {
    ++ran;
    co_return;
  };
  engine::LogCapture log;
  EXPECT_EQ(host->StartCoroutine(routine()), 0u);
  EXPECT_EQ(sleeper->StartCoroutine(routine()), 0u);
  sleeper->Invoke([&ran] { ++ran; }, 0.0f);
  engine_.RunFrame(0.01f);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(log.Count("a routine cannot start on a node that is not live and active"), 3u);
}

TEST_F(LifecycleTest, ANodeOutsideALoadedSceneCannotBecomeARoot) {
  auto tree = std::make_unique<Node>("tree");
  Node* leaf = tree->CreateChild("leaf");
  engine::LogCapture log;
  leaf->SetParent(nullptr);
  EXPECT_EQ(leaf->Parent(), tree.get());
  EXPECT_TRUE(log.Contains("cannot become a root"));
}

}  // namespace
