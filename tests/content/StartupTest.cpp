/*
 * Boots the whole game on a fake clock and checks start-up from the consent dialog through the
 * loading page to the first open page. The tests put settings and pending notices in place before
 * Boot, then step frames and read the result from nodes, logs, live records and the store.
 * FrameClockTest builds on the same fixture: it finishes start-up first, then feeds single frames
 * and pause, focus and quit notices to the entry component to check its timers and its saving.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "content/scenes/SaveNoticeDialog.h"
#include "data/SettingData.h"
#include "data/UserData.h"
#include "economy/EconomyRecords.h"
#include "economy/GlobalEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/store/StoreCommitter.h"
#include "game/GameEntry.h"
#include "services/LanguageAdapter.h"
#include "services/NativeLibrary.h"
#include "services/SystemUtils.h"

namespace {

using content_test::FakeClock;
using content_test::GameRun;

class StartupTest : public ::testing::Test {
 protected:
  // Looks the component up anew on each call and gives null while the node or the component is
  // absent, so tests assert on the result before using it.
  Orvane::GameEntry* Entry() {
    engine::Node* node = run_.harness.Find("GameEntry");
    return node ? node->GetComponent<Orvane::GameEntry>() : nullptr;
  }
  // A missing text reads as an empty string, so a comparison with a percentage fails instead of
  // dereferencing an empty optional.
  std::string Percent() {
    return run_.harness.TextAt("UIRoot/Page/AppLoading/Progress").value_or("");
  }
  std::string Scene() { return run_.harness.GetEngine().ActiveScene()->Name(); }

  // Must stay declared before run_, which is constructed from it; members are built in this order
  // and destroyed in reverse.
  FakeClock clock_;
  GameRun run_{clock_};
};

TEST_F(StartupTest, TheLoadingSequenceAdvancesOneStepPerFrame) {
  run_.SkipConsent();
  testing_support::Harness& h = run_.harness;
  ASSERT_TRUE(h.Boot("Boot"));
  // Stops at the first frame in which the main scene is active, and the percentages below are
  // counted frame by frame from there.
  h.StepUntil([&] { return Scene() == "Main"; }, 1.0);
  Orvane::GameEntry* entry = Entry();
  ASSERT_NE(entry, nullptr);
  // The first wait ends with the frame the main scene loaded in: 10% passed already.
  EXPECT_TRUE(h.Logs().Contains("加载后台配置 10%"));
  EXPECT_EQ(Percent(), "35%");
  EXPECT_EQ(run_.Game(), nullptr);
  // The permission is granted within the request: 50% in the next frame, the controllers one
  // frame later.
  h.Step();
  EXPECT_EQ(Percent(), "50%");
  EXPECT_EQ(run_.Game(), nullptr);
  h.Step();
  EXPECT_EQ(Percent(), "80%");
  EXPECT_NE(run_.Game(), nullptr);
  EXPECT_TRUE(h.IsActive("UIRoot/Page/AppLoading"));
  h.Step();
  EXPECT_FALSE(h.IsActive("UIRoot/Page/AppLoading"));
  // State 6 goes with the hidden loading page; a refused permission holds the sequence at state 3.
  EXPECT_EQ(entry->LoadingState(), 6);
  EXPECT_TRUE(h.StepUntil([&] { return run_.PageOpen(); }, 2.0));
}

// The side features' controllers come with their own work; until then start-up says which are
// missing as warnings, not errors.
TEST_F(StartupTest, AStartUpControllerThatIsNotThereYetIsAWarning) {
  run_.SkipConsent();
  testing_support::Harness& h = run_.harness;
  ASSERT_TRUE(h.Boot("Boot"));
  ASSERT_TRUE(h.StepUntil([&] { return run_.PageOpen(); }, 2.0));
  for (const engine::LogLine& line : h.Logs().Lines()) {
    // Only lines saying that an instantiation failed are checked, so other messages may have other
    // levels.
    if (line.text.find("实例化失败") != std::string::npos) {
      EXPECT_EQ(line.level, engine::LogLevel::Warning) << line.text;
    }
  }
  for (const char* name : {"SettingCtr", "NewHandCtr", "KTGameCtr", "TaskCtr", "SignInCtr"}) {
    const bool made = Orvane::ControllerManager::Instance().HasController(name);
    // Inequality of the two flags means exactly one holds: a controller that was made has no
    // failure line, and one that was not made has one.
    EXPECT_NE(made, h.Logs().Contains(std::string("模块") + name + "实例化失败!")) << name;
  }
}

TEST_F(StartupTest, ANewSettingsRecordRecordsTheLanguageInUse) {
  run_.SkipConsent();
  testing_support::Harness& h = run_.harness;
  ASSERT_TRUE(h.Boot("Boot"));
  ASSERT_TRUE(h.StepUntil([&] { return run_.PageOpen(); }, 2.0));
  const std::string language = Orvane::LanguageAdapter::GetLanguage();
  ASSERT_FALSE(language.empty());
  EXPECT_EQ(Orvane::GameData::Instance().UserGameSetting().Language, language);
  // Parses the stored text as well, so a language set only on the live record would not pass.
  EXPECT_EQ(engine::Json::parse(*h.Store().Get("SettingData0"))["Language"], language);
}

TEST_F(StartupTest, ARefusedPermissionWaitsAtThePromptUntilAGrant) {
  run_.SkipConsent();
  // Both settings are in place before Boot, because the permission is requested while the game
  // loads.
  engine::Settings::Set(
      "channel", engine::Json::parse(R"({"Channel":{"showPrivacy":false,"showPermission":true}})"));
  engine::Settings::Set(Orvane::NativeLibrary::kRefuseSetting, true);
  testing_support::Harness& h = run_.harness;
  ASSERT_TRUE(h.Boot("Boot"));
  // A granted permission moves 35% to 50% in one frame, so 35% after a whole second shows that the
  // sequence is held, not just slow.
  h.StepSeconds(1.0);
  Orvane::GameEntry* entry = Entry();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->LoadingState(), 3);
  EXPECT_FALSE(entry->isPerReady);
  EXPECT_EQ(Percent(), "35%");
  EXPECT_EQ(run_.Game(), nullptr);
  ASSERT_TRUE(h.IsActive("UIRoot/PremissionWidget/Panel"));
  // The refusal is lifted before the click, since the prompt is expected to be closed right after
  // it with no frame in between.
  engine::Settings::Set(Orvane::NativeLibrary::kRefuseSetting, false);
  ASSERT_TRUE(h.ClickNode("UIRoot/PremissionWidget/Panel/Retry"));
  EXPECT_FALSE(h.IsActive("UIRoot/PremissionWidget/Panel"));
  EXPECT_TRUE(h.StepUntil([&] { return run_.PageOpen(); }, 2.0));
}

TEST_F(StartupTest, ARejectedConsentKeepsThePlayerAtTheDialog) {
  testing_support::Harness& h = run_.harness;
  ASSERT_TRUE(h.Boot("Boot"));
  h.Step(3);
  ASSERT_TRUE(h.ClickNode("PrivacyDialog/Panel/Reject"));
  h.StepSeconds(1.0);
  EXPECT_EQ(Scene(), "Privacy");
  // A rejection must leave no consent key behind; accepting stores "1" under it.
  EXPECT_FALSE(h.Store().Has(Orvane::SystemUtils::kPrivacyKey));
  EXPECT_TRUE(h.IsActive("PrivacyDialog/Panel/Accept"));
  ASSERT_TRUE(h.ClickNode("PrivacyDialog/Panel/Accept"));
  EXPECT_TRUE(h.StepUntil([&] { return Scene() == "Main"; }, 1.0));
}

TEST_F(StartupTest, TheAutoAcceptSettingGivesConsentThroughTheDialog) {
  // SkipConsent is not called here, so the stored consent can only come from the dialog's own
  // path.
  engine::Settings::Set(content::kAutoAcceptPrivacySetting, true);
  testing_support::Harness& h = run_.harness;
  ASSERT_TRUE(h.Boot("Boot"));
  EXPECT_TRUE(h.StepUntil([&] { return run_.PageOpen(); }, 3.0));
  EXPECT_EQ(h.Store().Get(Orvane::SystemUtils::kPrivacyKey), "1");
}

// Begins each test with the page already open. A fatal failure in SetUp makes the framework skip
// the test body, so the bodies use entry_ without a null check.
class FrameClockTest : public StartupTest {
 protected:
  void SetUp() override {
    run_.SkipConsent();
    ASSERT_TRUE(run_.harness.Boot("Boot"));
    ASSERT_TRUE(run_.harness.StepUntil([&] { return run_.PageOpen(); }, 2.0));
    // Raised so that the frames of 2.5 and 7 seconds below reach the timers uncut.
    run_.harness.GetEngine().SetMaximumDeltaTime(10.0f);
    entry_ = Entry();
    ASSERT_NE(entry_, nullptr);
    tick_ = Orvane::GlobalEvent::OnTick.Add([this] { ++ticks_; });
  }

  Orvane::GameEntry* entry_ = nullptr;
  int ticks_ = 0;
  // The callback captures this, so the subscription must not outlive the fixture.
  engine::Connection tick_;
};

TEST_F(FrameClockTest, ALongFrameDeliversOneTickNowAndOneInTheNextFrame) {
  // Cleared so that time left over from start-up does not shift the sums below.
  entry_->tickTimer = 0.0f;
  run_.harness.GetEngine().RunFrame(2.5f);
  EXPECT_EQ(ticks_, 1);
  // One frame gives at most one tick and keeps the rest: 2.5 - 1 = 1.5, then 1.5 + 0.02 - 1 =
  // 0.52. The third frame reaches only 0.54, so no tick follows.
  EXPECT_NEAR(entry_->tickTimer, 1.5f, 1e-5f);
  run_.harness.GetEngine().RunFrame(0.02f);
  EXPECT_EQ(ticks_, 2);
  EXPECT_NEAR(entry_->tickTimer, 0.52f, 1e-5f);
  run_.harness.GetEngine().RunFrame(0.02f);
  EXPECT_EQ(ticks_, 2);
}

TEST_F(FrameClockTest, ASevenSecondFrameStampsTheLogoutOnceAndDropsTheExcess) {
  entry_->timer = 0.0f;
  // Moves the time on so that a logout time stamped during start-up cannot match the expected one.
  clock_.Advance(100);
  const std::string expected = Orvane::Utils::GetSystemTime();
  run_.harness.GetEngine().RunFrame(7.0f);
  // Unlike tickTimer, this timer returns to 0 and does not carry the remainder into the next
  // frame.
  EXPECT_FLOAT_EQ(entry_->timer, 0.0f);
  EXPECT_EQ(Orvane::GameData::Instance().MainUserData().LogOutTime, expected);
  const auto stored = engine::Json::parse(*run_.harness.Store().Get("UserData0"));
  EXPECT_EQ(stored["LogOutTime"].get<std::string>(), expected);
}

TEST_F(FrameClockTest, TheOnlineTimeIsReportedOncePerResumeAfterThirtySeconds) {
  engine::Engine& engine = run_.harness.GetEngine();
  const engine::LogCapture& logs = run_.harness.Logs();
  const char* report = "online time reported";
  struct Step {
    float onlineSeconds;
    bool focusLossFirst;
    // A running total, as the log is not cleared between steps: exactly 30 s reports nothing, the
    // first 40 s makes 1, the second makes 2.
    std::size_t reportsAfter;
  } steps[] = {{30.0f, false, 0}, {40.0f, false, 1}, {40.0f, true, 2}};
  for (const Step& step : steps) {
    engine.NotifyPause(false);
    // Set after the resume, because resuming puts this timer back to 0.
    entry_->m_onlineTimer = step.onlineSeconds;
    if (step.focusLossFirst) engine.NotifyFocus(false);
    engine.NotifyPause(true);
    // A repeated pause without a resume must not report again, nor must a pause that follows a
    // focus loss.
    engine.NotifyPause(true);
    EXPECT_EQ(logs.Count(report), step.reportsAfter) << step.onlineSeconds;
  }
  EXPECT_TRUE(logs.Contains("online time reported: 40 s"));
  engine.NotifyPause(false);
  EXPECT_FLOAT_EQ(entry_->m_onlineTimer, 0.0f);
}

// A rebuild or a park's capacity level bought just before the game is left is queued for the
// once-a-second flush; leaving must not lose it while its gold is already spent.
TEST_F(FrameClockTest, DeferredRecordChangesAreSavedAndCommittedOnPauseAndOnQuit) {
  engine::Engine& engine = run_.harness.GetEngine();
  engine::StoreCommitter committer(engine);
  auto& dock = Orvane::GameData::Instance().Get<Orvane::OVDockData>(102001);
  auto& park = Orvane::GameData::Instance().Get<Orvane::OVParkData>(101001);
  struct Leave {
    const char* name;
    void (*notify)(engine::Engine&);
  } leaves[] = {{"pause", [](engine::Engine& e) { e.NotifyPause(true); }},
                {"quit", [](engine::Engine& e) { e.NotifyQuit(); }}};
  int rebuilds = dock.RebuildTimes;
  for (const Leave& leave : leaves) {
    // Each round stores a new number, so the text left by the pause round cannot satisfy the quit
    // round.
    dock.RebuildTimes = ++rebuilds;
    dock.AutoSave();
    park.AutoSave();
    leave.notify(engine);
    // Two queues must be empty as soon as the notice returns, with no frame run: records waiting
    // for the flush, then store writes waiting for the commit.
    EXPECT_EQ(Orvane::PlayerprefsDataService::PendingCount(), 0u) << leave.name;
    EXPECT_EQ(run_.harness.Store().PendingCount(), 0u) << leave.name << ": committed after it";
    const auto stored = engine::Json::parse(*run_.harness.Store().Get("OVDockData102001"));
    EXPECT_EQ(stored["RebuildTimes"].get<int>(), rebuilds) << leave.name;
    engine.NotifyPause(false);
  }
}

TEST_F(StartupTest, ASaveNoticeIsShownOnceInTheGameSceneAndClosedByItsButton) {
  // Set before Boot, so the notice waits through start-up. The two arguments fill the file name
  // and the record count in the body text.
  content::SaveNoticeDialog::SetPending("SaveNotice.DamagedKept", {"save.damaged-1.db", "14"});
  run_.SkipConsent();
  ASSERT_TRUE(run_.harness.Boot("Boot"));
  ASSERT_TRUE(run_.harness.StepUntil([&] { return run_.PageOpen(); }, 2.0));
  run_.harness.Step(2);
  EXPECT_EQ(run_.harness.TextAt("SaveNotice/Panel/Body"),
            "Your save file was damaged. It was kept as save.damaged-1.db, and the 14 records that "
            "could still be read were recovered.");
  EXPECT_EQ(run_.harness.TextAt("SaveNotice/Panel/Title"), "Save");
  // Showing the notice empties the pending entry, which is what keeps it from being shown again.
  EXPECT_TRUE(content::SaveNoticeDialog::Pending().empty());
  ASSERT_TRUE(run_.harness.ClickNode("SaveNotice/Panel/Ok"));
  run_.harness.Step(2);
  EXPECT_EQ(run_.harness.Find("SaveNotice"), nullptr);
}

}  // namespace
