#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/GameRun.h"
#include "content/showcase/scene/UiAtlas.h"
#include "core/EventCenter.h"
#include "core/ui/UIManager.h"
#include "data/GameData.h"
#include "data/MasterNewHandData.h"
#include "economy/OVAd.h"
#include "economy/OVPortManager.h"
#include "engine/core/Connection.h"
#include "engine/core/Json.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "hud/page/KTInputReceiver.h"
#include "services/SystemUtils.h"

namespace {

using content_test::FakeClock;
using content_test::GameRun;

constexpr std::string_view kHints = "UIRoot/Page/KTPage/Maingame/Popup/NewHandWindow/Content/";
constexpr const char* kAllSteps = "{1,2,3,4,5,6}";

std::string HintPath(std::string_view rel) { return std::string(kHints) + std::string(rel); }

// What the tutorial announced: each step shown and each step closed, in order.
struct Announcements {
  std::vector<int> shown;
  std::vector<int> closed;
  engine::Connection listening;

  void Listen() {
    listening = Orvane::EventCenter::AddListener<int, bool>(
        Orvane::EGameEvent::NewHand,
        [this](const int& step, const bool& show) { (show ? shown : closed).push_back(step); });
  }
};

// Plays a started game as a player would: looks at which hint is on screen and answers it
// with the pointer, at the screen position of what the hint points at.
class Player {
 public:
  explicit Player(GameRun& run) : h_(run.harness) {}

  // The hint on screen, by the name of its node; "" when none shows.
  std::string HintOnScreen() const {
    if (!h_.IsActive(std::string(kHints).substr(0, kHints.size() - 1))) return "";
    for (const char* hint : {"ClickAddSpeed", "RightSlide", "LeftSlide", "Dianji"}) {
      if (h_.IsActive(HintPath(hint))) return hint;
    }
    return "";
  }

  // One answer to the hint on screen (or a wait when none shows). False when the hint's target
  // has no place on screen.
  bool Answer() {
    const std::string hint = HintOnScreen();
    if (hint == "ClickAddSpeed") {
      // Taps on the pulsing ring, a few a second, as an eager player does.
      const std::optional<engine::Vector2> ring = h_.CenterOf(HintPath("ClickAddSpeed/Ring"));
      if (!ring) return false;
      h_.Click(*ring);
      h_.Step(10);
    } else if (hint == "RightSlide" || hint == "LeftSlide") {
      // Along the finger's path: it starts where the finger starts and goes where it goes.
      const bool away = hint == "RightSlide";
      const std::optional<engine::Vector2> centre = h_.CenterOf(HintPath(hint));
      if (!centre) return false;
      const engine::Vector2 start{200.0f, 200.0f};
      const engine::Vector2 end{-100.0f, -100.0f};
      h_.Drag(*centre + (away ? start : end), *centre + (away ? end : start), 8);
      // The camera travels to the next place before anything else asks.
      h_.StepSeconds(2.0);
    } else if (hint == "Dianji") {
      // Through the hole in the dim, where the dock button shows.
      const std::optional<engine::Vector2> hole = h_.CenterOf(HintPath("Dianji/Bar/Hole"));
      if (!hole) return false;
      h_.Click(*hole);
      h_.StepSeconds(0.5);
    } else {
      h_.StepSeconds(0.5);
    }
    return true;
  }

 private:
  testing_support::Harness& h_;
};

constexpr const char* kCalendar = "Common/SignInWindow";

engine::Node* OpenWindow(const char* name) {
  Orvane::UIPanel* panel = Orvane::UIManager::Instance().GetUI(name);
  return panel && panel->IsOpen() ? &panel->node() : nullptr;
}

// Taps the middle of a shown part of an open window.
bool TapIn(testing_support::Harness& h, const char* window, std::string_view part) {
  engine::Node* w = OpenWindow(window);
  engine::Node* n = w ? w->Find(part) : nullptr;
  if (!n || !n->ActiveInHierarchy()) return false;
  if (auto* canvas = engine::ui::Canvas::RootCanvasOf(*n)) canvas->Refresh();
  h.Click(engine::ui::RectTransform::Of(*n)->ScreenRect().Center());
  return true;
}

class TutorialPlayThroughTest : public ::testing::Test {
 protected:
  static Orvane::MasterNewHandData& Record() {
    return Orvane::GameData::Instance().MstNewHandData();
  }
  static std::string StoredSteps(testing_support::Harness& h) {
    const std::optional<std::string> text = h.Store().Get("MasterNewHandData0");
    if (!text) return "<no record>";
    return engine::Json::parse(*text)["FinishID"].get<std::string>();
  }

  FakeClock clock_;
};

TEST_F(TutorialPlayThroughTest, ANewPlayerIsLedThroughEveryStepByTapsAndDragsAndOnlyOnce) {
  engine::MemoryStore saved;
  {
    GameRun run(clock_);
    content::RegisterUiAtlas();
    testing_support::Harness& h = run.harness;
    ASSERT_TRUE(h.Boot("Boot"));
    ASSERT_TRUE(h.StepUntil([&] { return h.IsActive("PrivacyDialog/Panel/Accept"); }, 1.0));
    ASSERT_TRUE(h.ClickNode("PrivacyDialog/Panel/Accept"));
    ASSERT_TRUE(h.StepUntil([&] { return run.PageOpen(); }, 5.0));
    Orvane::KTGameCtr* game = run.Game();
    ASSERT_NE(game, nullptr);
    Orvane::OVAd* ad = Orvane::KTGameCtr::OVad;
    ASSERT_NE(ad, nullptr);
    Announcements told;
    told.Listen();
    // The page opens at the port with the side views hidden.
    EXPECT_EQ(Orvane::KTInputReceiver::index, 1);
    EXPECT_FALSE(h.IsActive("UIRoot/Page/KTPage/Maingame/BaseUI/Top/TopBar/Left"));

    Player player(run);
    // Which hint each step showed, taken when the step first showed.
    std::vector<std::string> hintOfStep;
    const float flutterDuringTutorial = ad->FlutteradTimer;
    const int dockLevel = game->portManager->Record().DockLevel;
    double played = 0.0;
    while (!Record().IsFinished(6) && played < 600.0) {
      const double before = engine::Time::UnscaledNow();
      const std::size_t shownBefore = told.shown.size();
      ASSERT_TRUE(player.Answer()) << "the hint " << player.HintOnScreen() << " has no target";
      played += engine::Time::UnscaledNow() - before;
      if (told.shown.size() > shownBefore) {
        h.Step();
        hintOfStep.push_back(player.HintOnScreen());
      }
      if (!Record().IsFinished(6)) {
        ASSERT_EQ(ad->FlutteradTimer, flutterDuringTutorial) << "at " << played << " s";
      }
    }
    ASSERT_TRUE(Record().IsFinished(6)) << "played " << played << " s; shown " << told.shown.size()
                                        << " steps; hint now: " << player.HintOnScreen();
    // Steps one to five showed once each, in order, each with its own hint, and each was closed
    // by being done; the last one needs no hint.
    EXPECT_EQ(told.shown, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(hintOfStep, (std::vector<std::string>{"ClickAddSpeed", "RightSlide", "ClickAddSpeed",
                                                    "LeftSlide", "Dianji"}));
    EXPECT_EQ(told.closed, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(player.HintOnScreen(), "");
    // The tap through the pointer's hole bought the dock's length.
    EXPECT_EQ(game->portManager->Record().DockLevel, dockLevel + 1);
    // The record is written, the page shows all of itself and the ad clocks, held until now,
    // move.
    EXPECT_EQ(StoredSteps(h), kAllSteps);
    EXPECT_TRUE(h.IsActive("UIRoot/Page/KTPage/Maingame/BaseUI/Top/TopBar/Left"));
    EXPECT_TRUE(h.IsActive("UIRoot/Page/KTPage/Maingame/BaseUI/Top/TopBar/Right"));
    h.StepSeconds(3.0);
    EXPECT_GT(ad->FlutteradTimer, flutterDuringTutorial + 2.5f);
    // The day's sign-in, held back while the tutorial ran, offers itself now; the player takes
    // it by the close button.
    ASSERT_TRUE(h.StepUntil([] { return OpenWindow(kCalendar) != nullptr; }, 3.0));
    ASSERT_TRUE(TapIn(h, kCalendar, "Panel/CloseBtn"));
    h.StepSeconds(1.0);
    EXPECT_EQ(OpenWindow(kCalendar), nullptr);
    told.listening.Disconnect();
    h.GetEngine().NotifyQuit();
    for (const std::string& key : h.Store().Keys()) saved.Set(key, *h.Store().Get(key));
  }
  {
    GameRun run(clock_);
    run.TakeStore(saved);
    content::RegisterUiAtlas();
    testing_support::Harness& h = run.harness;
    Announcements told;
    told.Listen();
    ASSERT_TRUE(h.Boot("Boot"));
    ASSERT_TRUE(h.StepUntil([&] { return run.PageOpen(); }, 5.0));
    EXPECT_EQ(h.Find("PrivacyDialog"), nullptr);
    EXPECT_TRUE(Record().IsFinished(6));
    // The page opens at the first park. A minute of play: taps on the scene and quick swipes
    // back to the port and out again, which now go where they are swiped, and no hint comes
    // back.
    EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
    Player player(run);
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(round);
      h.Click({540.0f, 1100.0f});
      h.Drag({300.0f, 1100.0f}, {700.0f, 1100.0f}, 8);
      h.StepSeconds(2.5);
      EXPECT_EQ(Orvane::KTInputReceiver::index, 1);
      h.Drag({700.0f, 1100.0f}, {300.0f, 1100.0f}, 8);
      h.StepSeconds(2.5);
      EXPECT_EQ(Orvane::KTInputReceiver::index, 2);
      EXPECT_EQ(player.HintOnScreen(), "");
    }
    EXPECT_EQ(OpenWindow(kCalendar), nullptr);
    EXPECT_TRUE(told.shown.empty());
    EXPECT_EQ(StoredSteps(h), kAllSteps);
    told.listening.Disconnect();
  }
}

}  // namespace
