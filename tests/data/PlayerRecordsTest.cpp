/*
 * Checks the user, game and setting records against a store kept in memory, on a clock that the
 * tests set. Fetching a record through GameData creates and stores it when there is none, so the
 * first access is already part of what is tested. Restart then drops the cached records and keeps
 * the store, which forces the next fetch to read saved text; references taken before it are not
 * used afterwards. The hooks and the OnGoldSpent signal are static and outlive a test, so each
 * test that sets one also removes it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordFixture.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/RuntimeConfig.h"
#include "data/SettingData.h"
#include "data/UserData.h"
#include "data/UserGameData.h"
#include "engine/device/Application.h"

namespace {

using Orvane::BigNumber;
using Orvane::GameData;
using Orvane::NumUtils;
using Orvane::RuntimeConfig;

using PlayerRecordsTest = data_testing::RecordTest;

TEST_F(PlayerRecordsTest, FirstLaunchCreatesTheUserRecordNow) {
  SetNow("2026-07-01 09:30:00");
  Orvane::UserData& user = GameData::Instance().MainUserData();
  EXPECT_EQ(user.ID, 0);
  EXPECT_EQ(user.Name, "defaultName");
  EXPECT_EQ(user.UserCreatTime, "2026-07-01 09:30:00");
  EXPECT_EQ(user.UserCreatDay, "2026-07-01");
  EXPECT_EQ(user.LogOutTime, "2026-07-01 09:30:00");
  EXPECT_EQ(user.LogVersion, engine::Application::Version());
  EXPECT_EQ(user.SigninDay, "");
  EXPECT_TRUE(store->Has("UserData0"));
  // SetUp left these at false, true and -1, so all three values must come from creating the
  // record.
  EXPECT_TRUE(RuntimeConfig::FirstLoading);
  EXPECT_FALSE(RuntimeConfig::ShowSplashAd);
  EXPECT_EQ(RuntimeConfig::OfflineCoin_LogoutTime, 0);
}

TEST_F(PlayerRecordsTest, SecondLaunchMeasuresTheTimeAway) {
  SetNow("2026-07-01 11:00:00");
  // The stamp passed in counts, not the clock: 12:10 less 12:00 is 600 s, where counting from
  // 11:00 would give 4200.
  GameData::Instance().MainUserData().Logout("2026-07-01 12:00:00");
  Restart();
  // The first fetch above set both flags for a first launch. They are put back so that a second
  // launch taking that path would show.
  RuntimeConfig::FirstLoading = false;
  RuntimeConfig::ShowSplashAd = true;
  SetNow("2026-07-01 12:10:00");
  Orvane::UserData& user = GameData::Instance().MainUserData();
  EXPECT_EQ(user.UserCreatTime, "2026-07-01 11:00:00");
  EXPECT_EQ(RuntimeConfig::OfflineCoin_LogoutTime, 600);
  EXPECT_FALSE(RuntimeConfig::FirstLoading);
  EXPECT_TRUE(RuntimeConfig::ShowSplashAd);
  // Only the first read in a process measures.
  SetNow("2026-07-01 13:00:00");
  GameData::Instance().MainUserData();
  EXPECT_EQ(RuntimeConfig::OfflineCoin_LogoutTime, 600);
}

TEST_F(PlayerRecordsTest, SigninDaysCountAndKeepTheLaterDay) {
  SetNow("2026-07-01 08:00:00");
  Orvane::UserData& user = GameData::Instance().MainUserData();
  user.UpdateSigninDay();
  SetNow("2026-07-02 08:00:00");
  user.UpdateSigninDay();
  EXPECT_EQ(user.SigninDays, 2);
  EXPECT_EQ(user.SigninDay, "2026-07-02");
  Restart();
  // Nothing here asks for a save, so the count must have reached the store through the sign-in
  // itself.
  EXPECT_EQ(GameData::Instance().MainUserData().SigninDays, 2);
}

TEST_F(PlayerRecordsTest, ASigninOnAClockSetBackKeepsTheLaterDay) {
  SetNow("2026-07-05 08:00:00");
  Orvane::UserData& user = GameData::Instance().MainUserData();
  user.UpdateSigninDay();
  SetNow("2026-07-03 08:00:00");
  user.UpdateSigninDay();
  // The sign-in still counts when its day is earlier than the stored one; only the day refuses to
  // go back.
  EXPECT_EQ(user.SigninDays, 2);
  EXPECT_EQ(user.SigninDay, "2026-07-05");
  // The day the reward was offered on counts when it is the latest.
  user.UpdateSigninDay("2026-07-06");
  EXPECT_EQ(user.SigninDay, "2026-07-06");
}

TEST_F(PlayerRecordsTest, GameRecordDefaults) {
  Orvane::UserGameData& game = GameData::Instance().UserGameData();
  EXPECT_EQ(game.Level, 1);
  EXPECT_EQ(NumUtils::SimpleToNormalValue(game.GetGold()), "500");
  EXPECT_EQ(game.Diamond, 0);
  EXPECT_EQ(NumUtils::SimpleToNormalValue(game.GetExp()), "0");
  EXPECT_EQ(game.TotalWorkerCount, 1);
  // Pins member order and number format. Amounts are saved as text, and the untouched default has
  // no outer brackets, unlike GoldText after a change.
  EXPECT_EQ(store->GetString("UserGameData0"),
            R"({"ID":0,"Level":1,"Gold":"{0,500}","Diamond":0,"Exp":"{0,0}",)"
            R"("TotalWorkerCount":1,"CreatWorkerCounter":0,"IsModify":false})");
}

TEST_F(PlayerRecordsTest, GoldGainsAreExperienceTwiceWhileTheBoostRuns) {
  Orvane::UserGameData& game = GameData::Instance().UserGameData();
  game.AddGold(BigNumber(100));
  EXPECT_EQ(NumUtils::SimpleToNormalValue(game.GetGold()), "600");
  EXPECT_EQ(NumUtils::SimpleToNormalValue(game.GetExp()), "100");

  // The boost doubles the experience only: gold goes 600 + 100 = 700, experience 100 + 2 x 100 =
  // 300.
  Orvane::UserGameData::IsDoubleXPEnable = [] { return true; };
  BigNumber gain(100);
  game.AddGold(gain);
  Orvane::UserGameData::IsDoubleXPEnable = nullptr;
  EXPECT_EQ(NumUtils::SimpleToNormalValue(gain), "100");  // the argument is not changed
  EXPECT_EQ(NumUtils::SimpleToNormalValue(game.GetGold()), "700");
  EXPECT_EQ(NumUtils::SimpleToNormalValue(game.GetExp()), "300");
  EXPECT_EQ(game.GoldText(), "[{0,700}]");

  Restart();
  Orvane::UserGameData& again = GameData::Instance().UserGameData();
  EXPECT_EQ(again.GetGold(), BigNumber(700));
  EXPECT_EQ(again.GetExp(), BigNumber(300));
}

TEST_F(PlayerRecordsTest, SpendingAndLevelling) {
  Orvane::UserGameData& game = GameData::Instance().UserGameData();
  game.SubtractGold(BigNumber(200));
  EXPECT_EQ(game.GetGold(), BigNumber(300));
  game.SetGold(BigNumber(2500));
  // Split into thousands, largest unit first: 2500 is 2 x 1000 + 500.
  EXPECT_EQ(game.GoldText(), "[{tK,2},{0,500}]");
  game.SetExp(BigNumber(40));
  // Moves Level from 1 to 2 and drops the 40 experience to zero instead of carrying it over.
  game.ChangeLevel();
  EXPECT_EQ(game.Level, 2);
  EXPECT_EQ(game.ExpText(), "{0,0}");
  EXPECT_EQ(NumUtils::SimpleToNormalValue(game.GetExp()), "0");
  game.AddDiamond(5);
  // Sets the total and does not add to it: 1 + 3 would read back as 4.
  game.ChangeWorkerCount(3);
  Restart();
  Orvane::UserGameData& again = GameData::Instance().UserGameData();
  EXPECT_EQ(again.Level, 2);
  EXPECT_EQ(again.Diamond, 5);
  EXPECT_EQ(again.TotalWorkerCount, 3);
  EXPECT_EQ(again.GetGold(), BigNumber(2500));
}

// Every way gold leaves the purse is reported with the amount; gains and equal amounts are not.
TEST_F(PlayerRecordsTest, GoldThatLeavesThePurseIsReportedAsSpent) {
  Orvane::UserGameData& game = GameData::Instance().UserGameData();
  std::vector<BigNumber> spent;
  // The handler holds a reference to the local vector, so it must be disconnected before the
  // vector goes.
  engine::Connection token =
      Orvane::UserGameData::OnGoldSpent.Add([&](const BigNumber& n) { spent.push_back(n); });
  game.SubtractGold(BigNumber(120));
  // 500 - 120 leaves 380, so setting 300 reports 80. Later 2000000 + 5 - 999005 gives the final
  // 1001000.
  game.SetGold(BigNumber(300));
  game.SetGold(BigNumber(2000000));
  game.SetGold(BigNumber(2000000));
  game.AddGold(BigNumber(5));
  game.SubtractGold(BigNumber(999005));
  token.Disconnect();
  EXPECT_EQ(spent, (std::vector<BigNumber>{BigNumber(120), BigNumber(80), BigNumber(999005)}));
  EXPECT_EQ(game.GetGold(), BigNumber(1001000));
}

TEST_F(PlayerRecordsTest, SettingRecordDefaultsAndChanges) {
  // The hook supplies the language when the record is created, so it must be in place before the
  // first fetch and can go right after.
  Common::SettingData::DefaultLanguage = [] { return std::string("en"); };
  Common::SettingData& setting = GameData::Instance().UserGameSetting();
  Common::SettingData::DefaultLanguage = nullptr;
  EXPECT_TRUE(setting.Sound);
  EXPECT_TRUE(setting.Vibrate);
  EXPECT_EQ(setting.Language, "en");
  setting.ChangeSoundSetting(false);
  setting.ChangeLanguage("zh");
  // Both changes show in the stored text without a save call, and Vibrate keeps its value.
  EXPECT_EQ(store->GetString("SettingData0"),
            R"({"ID":0,"Sound":false,"Vibrate":true,"Language":"zh","IsModify":false})");
  Restart();
  EXPECT_FALSE(GameData::Instance().UserGameSetting().Sound);
}

}  // namespace
