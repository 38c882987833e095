/*
 * Drives the UI manager through windows, pages, loading screens and scene hooks, using small
 * prefabs built in code. A panel is opened by name: its prefab is found under UI/ plus that name,
 * and the copy is placed below the UIRoot of the active scene. Opening another page closes the
 * loaded panels, and the page left behind goes on a stack for going back. The manager is a
 * singleton that outlives a test, while the engine belongs to the fixture, so each test starts
 * with Init once the first scene is up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/UIRoot.h"
#include "core/ui/UILoading.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIPage.h"
#include "core/ui/UIWindow.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace {

using Orvane::UIManager;

// A window that records what it was opened and closed with.
class RecordingWindow : public Orvane::UIWindow {
 public:
  void OnOpen(const engine::Value& arg) override { opens.push_back(arg.ToString()); }
  void OnClose(const engine::Value& arg) override { closes.push_back(arg.ToString()); }
  // Calls SetCloseButton from inside the class, so that a test can wire up a button it has built
  // itself.
  void Hook(engine::ui::Button* button) { SetCloseButton(button); }
  std::vector<std::string> opens;
  std::vector<std::string> closes;
};

// Builds a prefab whose only panel component is T. The node is called "template", so a panel's
// final name has to come from opening it.
template <typename T>
void RegisterPanel(const std::string& name) {
  engine::Resources::RegisterPrefab("UI/" + name, [] {
    auto node = std::make_unique<engine::Node>("template");
    node->AddComponent<T>();
    return node;
  });
}

class UIManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    RegisterPanel<Orvane::UIPage>("UIMainPage");
    RegisterPanel<Orvane::UIPage>("PageA");
    RegisterPanel<Orvane::UIPage>("PageB");
    RegisterPanel<RecordingWindow>("Home/TestWindow");
    RegisterPanel<RecordingWindow>("OtherWindow");
    // Loads well but carries no panel component, which is the second way for an opening to fail.
    engine::Resources::RegisterPrefab("UI/Bare", [] { return std::make_unique<engine::Node>(); });
    // Has no UILoading component, and OpenLoading still returns one: a loading screen gets its
    // component on opening, whereas a window without one is refused.
    engine::Resources::RegisterPrefab("UI/TestLoading", [] {
      auto node = std::make_unique<engine::Node>("template");
      node->CreateChild("Title")->AddComponent<engine::ui::Text>();
      return node;
    });
    for (const char* name : {"UIScene", "Other"}) {
      // The counter gives the two scenes the indexes 0 and 1. Both build the same roots, so panels
      // have a place to go in either.
      engine_.RegisterScene(name, static_cast<int>(sceneCount_++), [](engine::Scene& scene) {
        engine::Node* root = scene.CreateRoot("UIRoot");
        root->AddComponent<Orvane::UIRoot>();
        root->CreateChild("Page");
        root->CreateChild("Window");
      });
    }
    engine_.LoadScene("UIScene");
    engine_.RunFrame(0.02f);
    UIManager::Instance().Init();
  }
  void TearDown() override { engine::Resources::Clear(); }

  std::size_t sceneCount_ = 0;
  engine::Engine engine_;
  // Captures from the fixture's construction on, so it also holds what SetUp logged; a test that
  // counts lines clears it first.
  engine::LogCapture logs_;
};

TEST_F(UIManagerTest, OpeningAWindowTwiceReusesItAndPassesTheNewArgument) {
  auto* first =
      dynamic_cast<RecordingWindow*>(UIManager::Instance().OpenWindow("Home/TestWindow", 7));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->node().Parent(), Orvane::UIRoot::WindowRoot());
  EXPECT_EQ(first->node().Name(), "Home/TestWindow");
  first->Close();
  // Closing has left the window loaded, so this call finds it by name: same pointer, a second
  // OnOpen with 9, and still one loaded panel.
  auto* second = UIManager::Instance().OpenWindow("Home/TestWindow", 9);
  EXPECT_EQ(second, first);
  EXPECT_TRUE(first->IsOpen());
  EXPECT_EQ(first->opens, (std::vector<std::string>{"7", "9"}));
  EXPECT_EQ(UIManager::Instance().LoadedPanelCount(), 1u);
}

TEST_F(UIManagerTest, APageChangeClosesAndDestroysEveryLoadedPanelLastFirst) {
  UIManager& ui = UIManager::Instance();
  ui.OpenPage("PageA");
  auto* window = dynamic_cast<RecordingWindow*>(ui.OpenWindow("Home/TestWindow", 1));
  ui.OpenWindow("OtherWindow");
  logs_.Clear();
  // The panels were loaded as PageA, Home/TestWindow, OtherWindow and are closed in reverse, so
  // the page goes after the windows opened over it.
  ui.OpenPage("PageB");
  std::vector<std::string> closed;
  for (const auto& line : logs_.Lines()) {
    // Searching backwards from position 0 can match only at the start of the line, which makes
    // this a prefix test.
    if (line.text.rfind("Closed panel :", 0) == 0) closed.push_back(line.text);
  }
  EXPECT_EQ(closed,
            (std::vector<std::string>{"Closed panel :OtherWindow", "Closed panel :Home/TestWindow",
                                      "Closed panel :PageA"}));
  // The window is closed but not yet destroyed, so it can still be read. After the next frame this
  // pointer must not be used.
  EXPECT_EQ(window->closes, std::vector<std::string>{""});
  engine_.RunFrame(0.02f);
  EXPECT_EQ(Orvane::UIRoot::Find("Home/TestWindow"), nullptr);
  EXPECT_EQ(Orvane::UIRoot::Find("PageA"), nullptr);
  ASSERT_NE(ui.GetUI("PageB"), nullptr);
  EXPECT_TRUE(ui.GetUI("PageB")->IsOpen());
  EXPECT_EQ(ui.LoadedPanelCount(), 1u);
}

TEST_F(UIManagerTest, GoingBackShowsThePreviousPageWithoutItsArgumentThenTheMainPage) {
  UIManager& ui = UIManager::Instance();
  ui.OpenPage("PageA", 5);
  ui.OpenPage("PageB");
  // PageA was put on the stack when PageB replaced it; the page on show is not counted.
  EXPECT_EQ(ui.BackStackSize(), 1u);
  ui.GoBackPage();
  ASSERT_TRUE(ui.CurrentPage());
  EXPECT_EQ(ui.CurrentPage()->name, "PageA");
  // Going back opens PageA anew without the 5 it was first given.
  EXPECT_TRUE(ui.GetUI("PageA")->OpenArg().IsNone());
  // PageA has been taken off the stack and PageB was not put on it, so nothing is left to go back
  // to and the main page opens.
  ui.GoBackPage();
  EXPECT_EQ(ui.CurrentPage()->name, "UIMainPage");
  // The page names Main as its scene although the fixture registers none by that name; its panel
  // is loaded all the same.
  EXPECT_EQ(ui.CurrentPage()->scene, "Main");
  EXPECT_NE(ui.GetUI("UIMainPage"), nullptr);
}

TEST_F(UIManagerTest, MissingTemplatesAndComponentsAreLoggedAndGiveNothing) {
  UIManager& ui = UIManager::Instance();
  EXPECT_EQ(ui.OpenWindow("Nowhere"), nullptr);
  EXPECT_TRUE(logs_.Contains("Load() Res Not Found: Nowhere"));
  EXPECT_TRUE(logs_.Contains("Open() Failed! Nowhere"));
  EXPECT_EQ(ui.OpenWindow("Bare"), nullptr);
  EXPECT_TRUE(logs_.Contains("Load() Prefab没有增加对应组件: Bare"));
  // A page template opened as a window has the wrong kind of panel.
  EXPECT_EQ(ui.OpenWindow("PageA"), nullptr);
  EXPECT_EQ(ui.OpenLoading("Nowhere"), nullptr);
  EXPECT_TRUE(logs_.Contains("Res Not Found: Nowhere"));
  EXPECT_TRUE(logs_.Contains("UI不存在：Nowhere"));
  // None of the four failed openings is counted, not even PageA, whose template was found and has
  // a panel of another kind.
  EXPECT_EQ(ui.LoadedPanelCount(), 0u);
}

TEST_F(UIManagerTest, ALoadingScreenShowsItsPercentAndReportsTheFadeInOnce) {
  Orvane::UILoadingArg arg;
  arg.progress = 0.9f;
  Orvane::UILoading* loading =
      UIManager::Instance().OpenLoading("TestLoading", engine::Value::Of(arg));
  ASSERT_NE(loading, nullptr);
  auto* title = loading->node().Find("Title")->GetComponent<engine::ui::Text>();
  loading->txtTitle = title;
  int fadeIns = 0;
  loading->onFadeIn = [&fadeIns] { ++fadeIns; };
  // The title and the callback can be attached only once the screen exists, so it is opened a
  // second time to make use of them.
  loading->Open(engine::Value::Of(arg));
  EXPECT_EQ(title->GetText(), "(90%)");
  EXPECT_EQ(fadeIns, 0);
  // Five frames of 0.02 make 0.1 seconds, enough for the fade-in to finish.
  for (int i = 0; i < 5; ++i) engine_.RunFrame(0.02f);
  EXPECT_EQ(fadeIns, 1);
  loading->ShowProgress("tip", 0.999f);
  engine_.RunFrame(0.02f);
  // 0.999 is shown as 99, so the percentage is cut off rather than rounded up to 100.
  EXPECT_EQ(title->GetText(), "(99%)");
  EXPECT_EQ(loading->arg().tips, "tip");
  EXPECT_EQ(fadeIns, 1);
}

TEST_F(UIManagerTest, TheCloseButtonRaisesOnCloseOnceAndClosesWithZero) {
  engine::Connections kept;
  auto* window = dynamic_cast<RecordingWindow*>(UIManager::Instance().OpenWindow("OtherWindow"));
  ASSERT_NE(window, nullptr);
  auto* button = window->node().CreateChild("Close")->AddComponent<engine::ui::Button>();
  window->Hook(button);
  int raised = 0;
  kept += window->onClose.Add([&raised](const engine::Value& arg) {
    EXPECT_TRUE(arg.IsNone());
    ++raised;
  });
  // One click has two effects: onClose is raised without an argument, and the window closes with
  // 0, which OnClose records.
  button->onClick.Invoke();
  EXPECT_FALSE(window->IsOpen());
  EXPECT_EQ(window->closes, std::vector<std::string>{"0"});
  window->Open({});
  // kept still holds the handler after the reopening, yet raised stays at 1: a later click doesn't
  // raise onClose again.
  button->onClick.Invoke();
  EXPECT_EQ(raised, 1);
}

TEST_F(UIManagerTest, ASceneHookIgnoresOtherScenesAndFiresOnce) {
  UIManager& ui = UIManager::Instance();
  int fired = 0;
  ui.LoadScene("UIScene", [&fired] { ++fired; });
  // Sends the engine elsewhere before a frame has run, so the first scene to come up isn't the one
  // the hook waits for.
  engine_.LoadScene("Other");
  engine_.RunFrame(0.02f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(ui.HasPendingSceneHook());
  engine_.LoadScene("UIScene");
  engine_.RunFrame(0.02f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(ui.HasPendingSceneHook());
  // Loads the awaited scene once more to show that the hook was dropped when it fired.
  engine_.LoadScene("UIScene");
  engine_.RunFrame(0.02f);
  EXPECT_EQ(fired, 1);
}

}  // namespace
