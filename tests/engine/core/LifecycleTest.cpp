#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
