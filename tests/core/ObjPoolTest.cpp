/*
 * Tests object pooling, the lookup of UI roots, a component that reports its lifecycle, and sprite
 * and widget loading, with prefabs registered by hand. GetObj hands out active objects, DestroyObj
 * sends them back inactive, and idle ones are used again before new ones are made. The pool, the
 * resource registry and the kept sprites are static, so each fixture clears what it uses before
 * and after a test. After each LoadScene the code runs one frame before it works with the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/ObjPool.h"
#include "core/ResourcesLoader.h"
#include "core/RunOnMono.h"
#include "core/UIRes.h"
#include "core/UIRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace {

using Orvane::ObjPool;
using Orvane::PooledObj;

// A component the pooled templates carry, to check GetObj<T> hands out the right one.
class Figure : public engine::Component {};

class ObjPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    ObjPool::Clear();
    // The template's name differs from its key, so a test can tell that a created object is
    // renamed.
    engine::Resources::RegisterPrefab("Objs/Customer", [] {
      auto node = std::make_unique<engine::Node>("CustomerTemplate");
      node->AddComponent<Figure>();
      return node;
    });
    // Registers 106001 to 106006, the models a customer figure is expected to draw its child from.
    for (int i = 1; i <= 6; ++i) {
      const std::string model = "10600" + std::to_string(i);
      // The factory runs long after this pass of the loop, so it captures its own copy of model.
      engine::Resources::RegisterPrefab("Objs/" + model,
                                        [model] { return std::make_unique<engine::Node>(model); });
    }
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene("Test");
    // Pooled objects live in the active scene and are destroyed with it, so a scene is brought up
    // before the test body.
    engine_.RunFrame(0.0f);
  }
  void TearDown() override {
    // engine_ is a fixture member and is destroyed after TearDown, so the pool is emptied while
    // the engine still exists.
    ObjPool::Clear();
    engine::Resources::Clear();
  }
  engine::Engine engine_;
};

TEST_F(ObjPoolTest, EmptyPoolCreatesAnObjectNamedAfterItsKey) {
  EXPECT_FALSE(ObjPool::IsPoolContainsObj("Customer"));
  // Folder and key are joined to "Objs/Customer", which finds the prefab and becomes the node's
  // name, while the pool is queried by the bare key.
  Figure* figure = ObjPool::GetObj<Figure>("Customer", "Objs");
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->node().Name(), "Objs/Customer");
  // The template carries only a Figure; the PooledObj found here was added when the object was
  // created.
  EXPECT_EQ(figure->GetComponent<PooledObj>()->ObjName(), "Objs/Customer");
  EXPECT_TRUE(figure->node().ActiveSelf());
}

TEST_F(ObjPoolTest, ReturnedObjectsAreReusedOldestFirst) {
  // Leaving out the folder finds the same template, which is registered under Objs/ alone.
  PooledObj* a = ObjPool::GetObj<PooledObj>("Customer");
  PooledObj* b = ObjPool::GetObj<PooledObj>("Customer");
  PooledObj* c = ObjPool::GetObj<PooledObj>("Customer");
  a->DestroyObj();
  b->DestroyObj();
  c->DestroyObj();
  EXPECT_FALSE(a->node().ActiveSelf());
  EXPECT_EQ(ObjPool::IdleCount("Customer"), 3u);
  // The pool works as a queue: the objects come back as a, b, c, the order in which they were
  // returned, and the third request empties it.
  EXPECT_EQ(ObjPool::GetObj<PooledObj>("Customer"), a);
  EXPECT_EQ(ObjPool::GetObj<PooledObj>("Customer"), b);
  EXPECT_EQ(ObjPool::GetObj<PooledObj>("Customer"), c);
  EXPECT_TRUE(c->node().ActiveSelf());
  EXPECT_FALSE(ObjPool::IsPoolContainsObj("Customer"));
}

TEST_F(ObjPoolTest, ReturningTwiceKeepsOneIdleEntry) {
  PooledObj* a = ObjPool::GetObj<PooledObj>("Customer");
  a->DestroyObj();
  // The object is already idle at the second return. Were it entered twice, two later callers
  // would be handed the same object.
  a->DestroyObj();
  EXPECT_EQ(ObjPool::IdleCount("Customer"), 1u);
}

TEST_F(ObjPoolTest, IdleObjectsDestroyedWithTheirSceneAreNotReused) {
  PooledObj* a = ObjPool::GetObj<PooledObj>("Customer");
  a->DestroyObj();
  // Loading the scene anew destroys the idle object, so a must not be dereferenced after this
  // frame.
  engine_.LoadScene("Test");
  engine_.RunFrame(0.0f);
  EXPECT_FALSE(ObjPool::IsPoolContainsObj("Customer"));
  // Compared with null rather than with a, since a new object may be given the address of the
  // destroyed one.
  EXPECT_NE(ObjPool::GetObj<PooledObj>("Customer"), nullptr);
}

TEST_F(ObjPoolTest, FigureKeepsItsModelThroughReuse) {
  // The fixed seed makes the draws repeatable, so the expectation of more than one model doesn't
  // depend on luck.
  engine::Random::Seed(11);
  std::set<std::string> models;
  // No figure is returned inside the loop, so each of the twenty passes creates a new one and
  // draws a model for it.
  for (int i = 0; i < 20; ++i) {
    Figure* figure = ObjPool::FastGetCustomer<Figure>();
    ASSERT_NE(figure, nullptr);
    ASSERT_EQ(figure->node().ChildCount(), 1u);
    models.insert(figure->node().Child(0)->Name());
    EXPECT_EQ(figure->node().Name(), "Objs/Customer");
  }
  EXPECT_GT(models.size(), 1u);
  // The names are compared as text, which orders digit strings of equal length like numbers.
  for (const std::string& m : models) EXPECT_TRUE(m >= "106001" && m <= "106006") << m;

  Figure* figure = ObjPool::FastGetCustomer<Figure>();
  const std::string model = figure->node().Child(0)->Name();
  figure->GetComponent<PooledObj>()->DestroyObj();
  // The figure just returned is the only idle one, so it must come back. Its single child with the
  // earlier name shows that reuse neither draws another model nor adds a second one.
  Figure* again = ObjPool::FastGetCustomer<Figure>();
  EXPECT_EQ(again, figure);
  ASSERT_EQ(again->node().ChildCount(), 1u);
  EXPECT_EQ(again->node().Child(0)->Name(), model);
}

TEST_F(ObjPoolTest, MissingTemplateIsLoggedAndYieldsNothing) {
  engine::LogCapture log;
  EXPECT_EQ(ObjPool::GetObj<PooledObj>("Nothing", "Objs"), nullptr);
  EXPECT_TRUE(log.Contains("加载失败：Objs/Nothing"));
  // Without a folder the bare name is the path, so the message has no slash.
  EXPECT_EQ(Orvane::ResourcesLoader::Load("Alone"), nullptr);
  EXPECT_TRUE(log.Contains("加载失败：Alone"));
}

TEST_F(ObjPoolTest, UIRootFindLooksTwoLevelsDeep) {
  engine::Node* root = engine_.ActiveScene()->CreateRoot("UIRoot");
  EXPECT_EQ(Orvane::UIRoot::FindUIRoot(), nullptr);
  // The node was already called UIRoot when the lookup gave null: the component is what makes it
  // the root, not the name.
  root->AddComponent<Orvane::UIRoot>();
  engine::Node* page = root->CreateChild("Page");
  root->CreateChild("Window");
  engine::Node* panel = page->CreateChild("AppLoading");
  panel->CreateChild("Deep")->CreateChild("Deeper");
  EXPECT_EQ(Orvane::UIRoot::FindUIRoot(), root);
  EXPECT_EQ(Orvane::UIRoot::Find("AppLoading"), panel);
  // Page is one level below the root and AppLoading two; Deep is on the third and stays out of
  // reach.
  EXPECT_EQ(Orvane::UIRoot::Find("Deep"), nullptr);
  EXPECT_EQ(Orvane::UIRoot::PageRoot(), page);
  EXPECT_EQ(Orvane::UIRoot::WindowRoot()->Name(), "Window");
  engine::Node* loose = engine_.ActiveScene()->CreateRoot("Loose");
  // The child comes first and the parent second; a null parent puts it under Page.
  Orvane::UIRoot::AddChild(loose, nullptr);
  EXPECT_EQ(loose->Parent(), page);
}

TEST_F(ObjPoolTest, RunOnMonoFollowsItsObject) {
  std::string seen;
  engine::Node* node = engine_.ActiveScene()->CreateRoot("Mono");
  // Switched off while the component and its handlers are attached, so that the first enable is
  // still to come when they are listening.
  node->SetActive(false);
  auto* mono = node->AddComponent<Orvane::RunOnMono>();
  engine::Connections connections;
  connections += mono->onStart.Add([&] { seen += "S"; });
  connections += mono->onEnable.Add([&] { seen += "E"; });
  connections += mono->onDisEnable.Add([&] { seen += "D"; });
  node->SetActive(true);
  // Gives the component its start between enabling and disabling, hence the S in the middle of
  // "ESD".
  engine_.RunFrame(0.01f);
  node->SetActive(false);
  EXPECT_EQ(seen, "ESD");
}

}  // namespace

namespace {

class UIResTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    Orvane::UIRes::ClearResidentSprites();
  }
  void TearDown() override {
    engine::Resources::Clear();
    Orvane::UIRes::ClearResidentSprites();
  }
};

std::shared_ptr<const engine::ui::Sprite> MakeSprite(const std::string& name) {
  auto sprite = std::make_shared<engine::ui::Sprite>();
  sprite->name = name;
  return sprite;
}

TEST_F(UIResTest, ResidentSpritesAreLoadedOnceAndKept) {
  auto first = MakeSprite("coin");
  engine::Resources::Register<engine::ui::Sprite>("Atlas/coin", first);
  // The name is looked up under Atlas/, and true keeps the result, so later calls with true return
  // this same pointer.
  EXPECT_EQ(Orvane::UIRes::LoadSpriteResources("coin", true), first);
  // A later registration does not replace the kept sprite, but a plain load sees it.
  auto second = MakeSprite("coin2");
  engine::Resources::Register<engine::ui::Sprite>("Atlas/coin", second);
  EXPECT_EQ(Orvane::UIRes::LoadSpriteResources("coin", true), first);
  EXPECT_EQ(Orvane::UIRes::LoadSpriteResources("coin", false), second);
}

TEST_F(UIResTest, MissingSpriteIsLogged) {
  engine::LogCapture log;
  EXPECT_EQ(Orvane::UIRes::LoadSpriteResources("nothing", false), nullptr);
  EXPECT_TRUE(log.Contains("加载sprite失败：Atlas/nothing"));
}

TEST_F(UIResTest, WidgetsAreAddedUnderTheirParentWithScaleOne) {
  // Local to the test, so its nodes are gone before TearDown clears the resources.
  engine::Engine engine;
  engine.RegisterScene("Test", 0, [](engine::Scene&) {});
  engine.LoadScene("Test");
  engine.RunFrame(0.0f);
  engine::Resources::RegisterPrefab("UI/Widgets/Badge", [] {
    auto node = std::make_unique<engine::Node>("Badge");
    // A scale other than one, so that the 1.0 expected below proves that AddChild resets it.
    node->SetLocalScale({2.0f, 2.0f, 2.0f});
    node->AddComponent<Figure>();
    return node;
  });
  engine::Node* parent = engine.ActiveScene()->CreateRoot("Parent");
  Figure* badge = Orvane::UIRes::AddChild<Figure>(parent, "Badge");
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->node().Parent(), parent);
  EXPECT_EQ(badge->node().LocalScale().x, 1.0f);

  engine::Node* loose = engine.ActiveScene()->CreateRoot("Loose");
  engine::ui::RectTransform::Of(*loose)->SetAnchoredPosition({30.0f, 40.0f});
  // Given a node instead of a widget name, AddChild moves that node under the parent and returns
  // it. Its anchored x goes from 30 to 0 on the way.
  EXPECT_EQ(Orvane::UIRes::AddChild<engine::Node>(parent, loose), loose);
  EXPECT_EQ(loose->Parent(), parent);
  EXPECT_EQ(engine::ui::RectTransform::Of(*loose)->AnchoredPosition().x, 0.0f);
  EXPECT_EQ(Orvane::UIRes::LoadPanelTemplate("Missing"), nullptr);
}

}  // namespace
