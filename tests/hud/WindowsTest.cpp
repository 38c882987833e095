/*
 * Drives the whole booted game through its on-screen nodes to check the settings window, window
 * closing, a failed ad, a playing video and the message window. Each test makes a GameRun on a
 * FakeClock, puts the records and settings it needs in place, and only then calls StartGame, which
 * boots and waits for the page. After that it clicks nodes, steps the clock and reads the result
 * from panels, sound players and game state. The helpers look a panel up by name first and then
 * search inside it for the node.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "PageFixture.h"
#include "content/showcase/scene/UiAtlas.h"
#include "core/GameStatus.h"
#include "data/GameData.h"
#include "data/SettingData.h"
#include "data/Utils.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Settings.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/audio/AudioManger.h"
#include "features/audio/AudioPlayer.h"
#include "features/audio/VibrateManger.h"
#include "hud/widgets/MsgWindow.h"
#include "services/Localization.h"
#include "services/ads/AdSettings.h"

namespace {

using content_test::FakeClock;
using content_test::GameRun;

// Clicks a node inside a panel (panel names hold slashes, which paths cannot).
bool ClickIn(testing_support::Harness& h, std::string_view panel, std::string_view path) {
  // The root canvas is refreshed before the rectangle is read, so the click lands on the centre of
  // the node as currently laid out. A missing panel, a missing node or an inactive one returns
  // false without clicking, which is why callers wrap this in ASSERT_TRUE.
  Orvane::UIPanel* ui = Orvane::UIManager::Instance().GetUI(panel);
  engine::Node* n = ui ? ui->node().Find(path) : nullptr;
  if (!n || !n->ActiveInHierarchy()) return false;
  if (auto* canvas = engine::ui::Canvas::RootCanvasOf(*n)) canvas->Refresh();
  h.Click(engine::ui::RectTransform::Of(*n)->ScreenRect().Center());
  return true;
}

// False covers three cases: no such panel, no such node, or a node that is inactive itself or
// through a parent. A false result alone does not prove the path exists, so the tests also check
// the opposite switch node or the same path in its shown state.
bool ShownIn(std::string_view panel, std::string_view path) {
  Orvane::UIPanel* ui = Orvane::UIManager::Instance().GetUI(panel);
  engine::Node* n = ui ? ui->node().Find(path) : nullptr;
  return n && n->ActiveInHierarchy();
}

// Only asks whether the panel is open; it never opens one. A panel that was not found counts as
// closed.
bool OpenPanel(std::string_view panel) {
  Orvane::UIPanel* ui = Orvane::UIManager::Instance().GetUI(panel);
  return ui && ui->IsOpen();
}

// Stored records must be in place before this call, because the game boots here. The page has two
// seconds to open, and the two extra steps let it settle before the first click.
void StartGame(GameRun& run) {
  content::RegisterUiAtlas();
  run.SkipConsent();
  ASSERT_TRUE(run.harness.Boot("Boot"));
  ASSERT_TRUE(run.harness.StepUntil([&] { return run.PageOpen(); }, 2.0));
  run.harness.Step(2);
}

// Every sound player handed out is silent (and there is at least the music).
void ExpectAllSilent(bool silent) {
  // The empty check keeps the loop from passing with nothing to look at, and the name check makes
  // sure the music is among the players. Volume is expected to be exactly 0 or 1, with nothing
  // between.
  const auto players = Orvane::AudioManger::Instance().UsingPlayers();
  ASSERT_FALSE(players.empty());
  bool music = false;
  for (const Orvane::AudioPlayer* p : players) {
    music |= p->node().Name() == "bgm0";
    EXPECT_FLOAT_EQ(p->Source()->Volume(), silent ? 0.0f : 1.0f) << p->node().Name();
  }
  EXPECT_TRUE(music);
}

constexpr std::string_view kSettings = "Home/SettingWindow";
constexpr const char* kSettingBtn = "UIRoot/Page/KTPage/Maingame/BaseUI/Top/TopBar/SettingBtn";

TEST(SettingsTest, TheSwitchesPersistAcrossARestartAndMuteEveryPlayer) {
  FakeClock clock;
  // Lives outside both blocks, so the first run is fully destroyed before the second starts and
  // only these copied records link them.
  engine::MemoryStore saved;
  {
    GameRun run(clock);
    StartGame(run);
    ExpectAllSilent(false);
    ASSERT_TRUE(run.harness.ClickNode(kSettingBtn));
    run.harness.StepSeconds(0.4);
    ASSERT_TRUE(OpenPanel(kSettings));
    EXPECT_TRUE(ShownIn(kSettings, "Panel/Sound/On"));
    EXPECT_FALSE(ShownIn(kSettings, "Panel/Sound/Off"));
    // The visible node names the present state, so tapping "On" switches the sound off and tapping
    // "Off" switches it on again.
    ASSERT_TRUE(ClickIn(run.harness, kSettings, "Panel/Sound/On"));
    EXPECT_FALSE(ShownIn(kSettings, "Panel/Sound/On"));
    EXPECT_TRUE(ShownIn(kSettings, "Panel/Sound/Off"));
    ASSERT_TRUE(ClickIn(run.harness, kSettings, "Panel/Vibrate/On"));
    EXPECT_FALSE(Orvane::VibrateManger::Instance().PlayVibrate);
    ExpectAllSilent(true);
    // Read before the quit is announced, so this shows that the tap itself writes the record and
    // does not wait for the game to end.
    const std::string record = *run.harness.Store().Get("SettingData0");
    EXPECT_NE(record.find("\"Sound\":false"), std::string::npos) << record;
    EXPECT_NE(record.find("\"Vibrate\":false"), std::string::npos) << record;
    // The quit comes before the copy so that anything written at quit is carried over too.
    run.harness.GetEngine().NotifyQuit();
    for (const std::string& key : run.harness.Store().Keys()) {
      saved.Set(key, *run.harness.Store().Get(key));
    }
  }
  {
    GameRun run(clock);
    // Has to precede StartGame, or the second run would boot without the saved switches.
    run.TakeStore(saved);
    StartGame(run);
    EXPECT_FALSE(Orvane::AudioManger::Instance().PlaySound());
    EXPECT_FALSE(Orvane::VibrateManger::Instance().PlayVibrate);
    ExpectAllSilent(true);
    ASSERT_TRUE(run.harness.ClickNode(kSettingBtn));
    run.harness.StepSeconds(0.4);
    EXPECT_TRUE(ShownIn(kSettings, "Panel/Sound/Off"));
    EXPECT_TRUE(ShownIn(kSettings, "Panel/Vibrate/Off"));
    ASSERT_TRUE(ClickIn(run.harness, kSettings, "Panel/Sound/Off"));
    ExpectAllSilent(false);
    ASSERT_TRUE(ClickIn(run.harness, kSettings, "Panel/Vibrate/Off"));
    EXPECT_TRUE(Orvane::VibrateManger::Instance().PlayVibrate);
  }
}

TEST(WindowTest, ClosingAWindowByItsButtonPlaysCloseView) {
  FakeClock clock;
  GameRun run(clock);
  StartGame(run);
  ASSERT_TRUE(run.harness.ClickNode(kSettingBtn));
  run.harness.StepSeconds(0.4);
  ASSERT_TRUE(ClickIn(run.harness, kSettings, "Panel/Close"));
  EXPECT_FALSE(OpenPanel(kSettings));
  bool played = false;
  // Both conditions are needed: a player handed out under this name proves nothing unless it is
  // still playing.
  for (const Orvane::AudioPlayer* p : Orvane::AudioManger::Instance().UsingPlayers()) {
    played |= p->node().Name() == "closeView" && p->Playing();
  }
  EXPECT_TRUE(played);
}

TEST(WindowTest, AnAdThatCannotPlayOpensTheMessageWindow) {
  FakeClock clock;
  GameRun run(clock);
  // With no ad to fill the request, the button's video cannot run. The setting and both records
  // are placed before the boot; the finished tutorial and today's sign-in leave the page free for
  // the click.
  engine::Settings::Set(std::string(Orvane::AdSettings::kNoFill), true);
  run.harness.Store().Set("MasterNewHandData0", hud_test::kFinishedTutorial);
  // Today's sign-in taken, so the daily calendar stays away from the page.
  run.harness.Store().Set("UserData0", R"({"ID":0,"SigninDay":")" + Orvane::Utils::GetSystemDay() +
                                           R"(","SigninDays":1})");
  StartGame(run);
  run.harness.StepSeconds(2.0);
  ASSERT_TRUE(run.harness.ClickNode("UIRoot/Page/KTPage/Maingame/BaseUI/Top/TopBar/Left/DoubleAD"));
  ASSERT_TRUE(OpenPanel(Orvane::MsgWindow::kName));
  Orvane::UIPanel* message = Orvane::UIManager::Instance().GetUI(Orvane::MsgWindow::kName);
  const auto* text = message->node().Find("Msg/Text")->GetComponent<engine::ui::Text>();
  EXPECT_EQ(text->GetText(), Orvane::Localization::Instance().GetValue("adFail"));
  // The failed ad must not grant the doubling; the next test expects the opposite after a full
  // video.
  EXPECT_FALSE(Orvane::KTGameCtr::OVad->ISDoubelEnable());
}

TEST(WindowTest, AVideoFromThePageStopsTheGameAndSilencesItUntilItEnds) {
  FakeClock clock;
  GameRun run(clock);
  // A short load lets the video be ready after the one second stepped below, and a one-second
  // video fits inside the two-second limit of the later wait.
  engine::Settings::Set(std::string(Orvane::AdSettings::kVideoSeconds), 1.0);
  engine::Settings::Set(std::string(Orvane::AdSettings::kLoadSeconds), 0.1);
  run.harness.Store().Set("MasterNewHandData0", hud_test::kFinishedTutorial);
  run.harness.Store().Set("UserData0", R"({"ID":0,"SigninDay":")" + Orvane::Utils::GetSystemDay() +
                                           R"(","SigninDays":1})");
  StartGame(run);
  run.harness.StepSeconds(1.0);
  ExpectAllSilent(false);
  ASSERT_TRUE(run.harness.ClickNode("UIRoot/Page/KTPage/Maingame/BaseUI/Top/TopBar/Left/DoubleAD"));
  run.harness.Step(2);
  ASSERT_NE(run.harness.Find("AdVideo"), nullptr);
  EXPECT_TRUE(Orvane::GameStatus::GamePause());
  // The video has to finish while the time scale is 0, so its end cannot depend on scaled game
  // time.
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  ExpectAllSilent(true);
  ASSERT_TRUE(run.harness.StepUntil([&] { return run.harness.Find("AdVideo") == nullptr; }, 2.0));
  run.harness.Step(2);
  EXPECT_FALSE(Orvane::GameStatus::GamePause());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  ExpectAllSilent(false);
  EXPECT_TRUE(Orvane::KTGameCtr::OVad->ISDoubelEnable());
}

TEST(WindowTest, ASecondMessageReplacesTheTextAndTheWindowGoesTwoSecondsAfterTheFirst) {
  FakeClock clock;
  GameRun run(clock);
  StartGame(run);
  // Timeline: "first" at 0 s, "second" at 0.5 s, still open at 0.5 + 1.4 = 1.9 s, closed by 2.1 s.
  // If the second message restarted the two seconds, the window would stay until 2.5 s and the
  // last check would fail.
  Orvane::MsgWindow::Show("first");
  run.harness.StepSeconds(0.5);
  Orvane::MsgWindow::Show("second");
  Orvane::UIPanel* message = Orvane::UIManager::Instance().GetUI(Orvane::MsgWindow::kName);
  EXPECT_EQ(message->node().Find("Msg/Text")->GetComponent<engine::ui::Text>()->GetText(),
            "second");
  run.harness.StepSeconds(1.4);
  EXPECT_TRUE(message->IsOpen());
  run.harness.StepSeconds(0.2);
  EXPECT_FALSE(message->IsOpen());
}

}  // namespace
