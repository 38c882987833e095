#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ControllerClassRegistry.h"
#include "core/ControllerManager.h"
#include "core/GeneralController.h"
#include "core/NativeControllerActivator.h"
#include "core/GameStatus.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "services/Configs.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSettings.h"
#include "services/ads/AdUtils.h"
#include "services/ads/DesktopVideoSdk.h"
#include "services/ads/IsAdPlayer.h"

namespace {

using Orvane::AdManager;
using Orvane::AdUtils;

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Stands in for the task controller: records the ticks it receives.
class JournalTaskCtr : public Orvane::GeneralController {
 public:
  JournalTaskCtr() : GeneralController("TaskCtr") { OnMessage("Tick", &JournalTaskCtr::Tick); }
  void Tick(int type, int adId) {
    Journal().push_back("tick " + std::to_string(type) + " " + std::to_string(adId));
  }
};

// A player whose SDK events the test raises by hand.
class ScriptedPlayer : public Orvane::IADPlayer {
 public:
  void Init(bool) override {}
  bool LoadRewardAD() override {
    ++loads;
    return false;
  }
  void ShowRewardAD(int id) override { shown.push_back(id); }
  void CheckRewardAD() override {}
  void LoadFullScreenAD() override {}
  void ShowFullScreenAD() override {}
  void ShowSplash() override {}
  void LoadBanner() override {}
  void ShowBanner() override {}
  void HideBanner() override {}
  void OnApplicationPause(bool) override {}
  int loads = 0;
  std::vector<int> shown;
};

class AdLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orvane::AdSettings::Declare();
    engine::Settings::ResetOverrides();
    Journal().clear();
    Orvane::Configs::Publish({});
    auto& controllers = Orvane::ControllerManager::Instance();
    controllers.Clean();
    Orvane::ControllerClassRegistry::Register<JournalTaskCtr>("Orvane", "TaskCtr");
    controllers.RegisterModuleActivator(
        std::make_shared<Orvane::NativeControllerActivator>("Orvane", "Assembly-CSharp"));
    controllers.CreateController("TaskCtr");
    AdManager::Instance().Init();
  }
  void TearDown() override {
    Orvane::GameStatus::Continue();
    Orvane::ControllerManager::Instance().Clean();
    Orvane::ControllerClassRegistry::Unregister("Orvane.TaskCtr, Assembly-CSharp");
    engine::Settings::ResetOverrides();
  }

  // Installs a scripted player as the channel's "auto" player and picks it.
  ScriptedPlayer& UseScriptedPlayer() {
    auto player = std::make_shared<ScriptedPlayer>();
    Orvane::Configs::ChannelID().adPlayer["auto"] = player;
    AdManager::Instance().Init("csj");
    return *player;
  }

  void Request(int adId) {
    AdManager::Instance().ShowRewardAd(adId, [] { Journal().push_back("reward"); });
  }

  engine::Engine engine_;
  engine::LogCapture logs_;
};

TEST_F(AdLayerTest, TheNoAdsSwitchGrantsTheRewardAtOnceWithTheBookkeeping) {
  Orvane::Configs::Switch().noAds = true;
  Request(3);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"reward", "tick 5 3"}));
  EXPECT_TRUE(AdManager::Instance().skinFullAd);
}

TEST_F(AdLayerTest, ReloadDelaysDoubleUpToSixtyFourAndASuccessRestartsThem) {
  UseScriptedPlayer();
  std::vector<float> delays;
  for (int i = 0; i < 3; ++i) {
    AdUtils::OnLoadRewardAdError();
    delays.push_back(AdUtils::rewardRetryTime);
  }
  EXPECT_EQ(delays, (std::vector<float>{2, 4, 8}));
  AdUtils::LoadRewardVideoAdScc();
  EXPECT_TRUE(AdUtils::RewardVideoAdLoaded);
  AdUtils::OnLoadRewardAdError();
  EXPECT_FLOAT_EQ(AdUtils::rewardRetryTime, 2.0f);
  for (int i = 0; i < 8; ++i) AdUtils::OnLoadRewardAdError();
  EXPECT_FLOAT_EQ(AdUtils::rewardRetryTime, 64.0f);
}

TEST_F(AdLayerTest, AFailedLoadIsRetriedOnceItsDelayIsExceeded) {
  ScriptedPlayer& player = UseScriptedPlayer();
  const int initialLoads = player.loads;
  AdUtils::OnLoadRewardAdError();
  AdManager::Instance().AdUpDate(2.0f);
  EXPECT_EQ(player.loads, initialLoads);
  AdManager::Instance().AdUpDate(0.01f);
  EXPECT_EQ(player.loads, initialLoads + 1);
  EXPECT_FALSE(AdUtils::LoadRewardAdError);
}

TEST_F(AdLayerTest, TheRewardArrivesOnceOnTheNextFrameBeforeTheTaskTick) {
  ScriptedPlayer& player = UseScriptedPlayer();
  AdUtils::LoadRewardVideoAdScc();
  Request(9);
  EXPECT_EQ(player.shown, std::vector<int>{9});
  AdUtils::OnAdShow();
  EXPECT_TRUE(Orvane::GameStatus::GamePause());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
  AdUtils::Rewarded();
  EXPECT_FALSE(Orvane::GameStatus::GamePause());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
  AdUtils::OnADClose();
  EXPECT_TRUE(Journal().empty());
  AdManager::Instance().AdUpDate(0.02f);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"reward", "tick 5 9"}));
  // The shown video is used up: a reload is due.
  EXPECT_FALSE(AdUtils::RewardVideoAdLoaded);
  AdManager::Instance().AdUpDate(0.02f);
  EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(AdLayerTest, AVideoClosedWithoutTheRewardPaysNothingAndResumes) {
  UseScriptedPlayer();
  AdUtils::LoadRewardVideoAdScc();
  Request(4);
  AdUtils::OnAdShow();
  AdUtils::OnADClose();
  AdManager::Instance().AdUpDate(0.02f);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(Orvane::GameStatus::GamePause());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(AdLayerTest, WithoutAReadyVideoTheRequestOpensTheFailureMessage) {
  ScriptedPlayer& player = UseScriptedPlayer();
  Request(12);
  EXPECT_TRUE(player.shown.empty());
  EXPECT_TRUE(logs_.Contains("Common/MsgWindow"));
  AdManager::Instance().AdUpDate(0.02f);
  EXPECT_TRUE(Journal().empty());
}

TEST_F(AdLayerTest, TheEmptyPlayerBeforePermissionsHasNoVideo) {
  Request(3);
  EXPECT_TRUE(logs_.Contains("Common/MsgWindow"));
  EXPECT_TRUE(Journal().empty());
}

class DesktopPlayerTest : public AdLayerTest {
 protected:
  void UseDesktopPlayer() {
    Orvane::Configs::ChannelID().adPlayer["auto"] = std::make_shared<Orvane::IsAdPlayer>();
    AdManager::Instance().Init("auto");
  }
  // Frames of real time; the ad layer's timers follow the game clock, as at start-up.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      engine_.RunFrame(0.1f);
      AdManager::Instance().AdUpDate(engine::Time::DeltaTime());
    }
  }
  engine::Node* Overlay() { return engine_.Find(Orvane::DesktopVideoSdk::kOverlayName); }
};

TEST_F(DesktopPlayerTest, AVideoWatchedToTheEndPaysOutAndTheNextLoads) {
  UseDesktopPlayer();
  EXPECT_FALSE(AdUtils::RewardVideoAdLoaded);
  Run(1.2f);
  ASSERT_TRUE(AdUtils::RewardVideoAdLoaded);
  Request(5);
  ASSERT_NE(Overlay(), nullptr);
  EXPECT_TRUE(Orvane::GameStatus::GamePause());
  Run(4.0f);
  EXPECT_TRUE(Journal().empty());
  EXPECT_NE(Overlay(), nullptr);
  Run(1.5f);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"reward", "tick 5 5"}));
  EXPECT_FALSE(Orvane::GameStatus::GamePause());
  Run(1.5f);
  EXPECT_TRUE(AdUtils::RewardVideoAdLoaded);
}

TEST_F(DesktopPlayerTest, ClosingTheVideoEarlyPaysNothing) {
  UseDesktopPlayer();
  Run(1.2f);
  Request(10);
  Run(1.0f);
  engine::Node* close = engine_.Find("AdVideo/Close");
  ASSERT_NE(close, nullptr);
  close->GetComponent<engine::ui::Button>()->onClick.Invoke();
  Run(0.5f);
  EXPECT_EQ(Overlay(), nullptr);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(Orvane::GameStatus::GamePause());
  EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(DesktopPlayerTest, WithoutFillTheLoadsFailAndBackOff) {
  ASSERT_TRUE(engine::Settings::Set(Orvane::AdSettings::kNoFill, true));
  UseDesktopPlayer();
  Run(1.2f);
  EXPECT_FALSE(AdUtils::RewardVideoAdLoaded);
  EXPECT_EQ(AdUtils::rewardRetryAttempt, 1);
  Run(2.1f + 1.2f);
  EXPECT_EQ(AdUtils::rewardRetryAttempt, 2);
  EXPECT_FLOAT_EQ(AdUtils::rewardRetryTime, 4.0f);
}

}  // namespace
