#include <string>

#include "PlaceWindows.h"
#include "config/OVGameConfig.h"
#include "data/Utils.h"
#include "economy/OVPark.h"
#include "economy/OVParkCheckPoint.h"
#include "hud/windows/buildlock/BuildLockView.h"
#include "services/Localization.h"

namespace {

using windows_test::PlaceWindowsTest;

constexpr const char* kView = "BaseUI/BuildLockView/View";
constexpr int kSecondPark = 101002;

// Level 5 with the second park offered (UnLock), and `gold`.
content_test::FeatureRun::Records Offered(const char* gold) {
  return {{"UserGameData0",
           std::string(R"({"ID":0,"Level":5,"Gold":")") + gold + R"(","IsModify":false})"},
          {"OVManagerData0",
           R"({"ManagerID":0,"ParkCounter":1,"UnLock":true,"IsSkipMap":true,"IsModify":false})"}};
}

class BuildLockViewTest : public PlaceWindowsTest {
 protected:
  Orvane::OVManagerData& Record() { return Game()->factoryManager->Record(); }
  std::string TimeLeft() { return PageText(std::string(kView) + "/Build/Clock/BuildText"); }
  // Seconds of building left, as the economy counts them.
  int SecondsLeft() {
    const auto& config = Orvane::OVGameConfig::GetParkConfig(kSecondPark);
    return static_cast<int>(0.001f * static_cast<float>(config.UnlockTime) -
                            0.1f * static_cast<float>(Record().NextParkMakeTime));
  }
  // The panel redraws the time once a second, so it may still show the second before.
  void ExpectTheTimeLeft() {
    const std::string shown = TimeLeft();
    const int left = SecondsLeft();
    EXPECT_TRUE(shown == Orvane::Utils::SecondToHour(left) ||
                shown == Orvane::Utils::SecondToHour(left + 1))
        << shown << " for " << left << " s";
  }
  // Taps the speed-up and waits for the video to end.
  void SpeedUp() {
    ASSERT_TRUE(TapPage(std::string(kView) + "/Build/BuildBtn"));
    Run().H().StepSeconds(1.0);
  }
};

TEST_F(BuildLockViewTest, GoldEqualToThePriceDoesNotStartTheBuild) {
  ASSERT_TRUE(Boot(Offered("{tK,8}")));
  StopTheHarbour();
  ASSERT_NE(PlaceSite(), nullptr);
  ASSERT_TRUE(PageShows(std::string(kView) + "/Lock"));
  EXPECT_EQ(PageText(std::string(kView) + "/Lock/LockBtn/Price/Text"), "8K");
  EXPECT_TRUE(PageShows(std::string(kView) + "/Lock/LockBtn/Gray"));
  ASSERT_TRUE(TapPage(std::string(kView) + "/Lock/LockBtn"));
  Run().H().Step(2);
  EXPECT_FALSE(Record().NextParkMaking);
  EXPECT_TRUE(PageShows(std::string(kView) + "/Lock"));
}

TEST_F(BuildLockViewTest, AParkIsBuiltSpedUpOpenedAndVisitedThenTheNextIsOffered) {
  ASSERT_TRUE(Boot(Offered("[{tK,8},{0,1}]")));
  ASSERT_NE(PlaceSite(), nullptr);
  ASSERT_TRUE(PageShows(std::string(kView) + "/Lock"));
  EXPECT_FALSE(PageShows(std::string(kView) + "/Lock/LockBtn/Gray"));
  const Orvane::BigNumber gold = User().GetGold();

  // Unlock: the build starts and the gold is only shown, not spent.
  ASSERT_TRUE(TapPage(std::string(kView) + "/Lock/LockBtn"));
  Run().H().Step(2);
  EXPECT_TRUE(Record().NextParkMaking);
  EXPECT_GE(User().GetGold().CompareTo(gold), 0);
  ASSERT_TRUE(PageShows(std::string(kView) + "/Build"));
  EXPECT_FALSE(PageShows(std::string(kView) + "/Lock"));
  EXPECT_EQ(PageText(std::string(kView) + "/Build/BuildBtn/BtnText"),
            Orvane::Localization::Instance().GetValue("BuildLock.Time", {"0.375"}));

  // The time left counts down with the build.
  Run().H().StepSeconds(3.0);
  ExpectTheTimeLeft();
  EXPECT_LT(SecondsLeft(), 90);

  // Each video takes 22.5 s off, three times; then the button is grey.
  for (int video = 0; video < 3; ++video) {
    SCOPED_TRACE(video);
    const int before = Record().NextParkMakeTime;
    SpeedUp();
    EXPECT_GE(Record().NextParkMakeTime - before, 225);
    EXPECT_EQ(Record().AD, video + 1);
    ExpectTheTimeLeft();
  }
  EXPECT_TRUE(PageShows(std::string(kView) + "/Build/BuildBtn/Gray"));
  // The caption keeps the last speed-up's minutes.
  EXPECT_EQ(PageText(std::string(kView) + "/Build/BuildBtn/BtnText"),
            Orvane::Localization::Instance().GetValue("BuildLock.Time", {"0.375"}));
  const int ads = Record().AD;
  TapPage(std::string(kView) + "/Build/BuildBtn");
  Run().H().StepSeconds(1.0);
  EXPECT_EQ(Record().AD, ads);

  // The rest of the time passes; the panel offers the opening.
  ASSERT_TRUE(Run().H().StepUntil([&] { return Record().NextParkComplete; }, 30.0));
  Run().H().StepSeconds(1.1);
  EXPECT_FALSE(PageShows(std::string(kView) + "/Build"));
  ASSERT_TRUE(PageShows(std::string(kView) + "/Complete"));

  // Opening: the park is there and visitors reach it.
  ASSERT_TRUE(TapPage(std::string(kView) + "/Complete/CompleteBtn"));
  Run().H().Step(2);
  Orvane::OVPark* park = Game()->factoryManager->GetPark(kSecondPark);
  ASSERT_NE(park, nullptr);
  EXPECT_FALSE(PageShows(kView));
  EXPECT_EQ(Record().ParkCounter, 2);
  ASSERT_TRUE(Run().H().StepUntil(
      [&] { return park->Queue().CurVolume() + park->Tower().CurVolume() > 0; }, 300.0));

  // The level that reaches the third park offers it, at its own price.
  User().Level = 13;
  User().SetExp(Orvane::NumUtils::Parse("{tB,5}"));
  Run().H().Step(4);
  ASSERT_TRUE(TapPage("BaseUI/Top/TopBar/Left/UpgradeBtn"));
  Run().H().StepSeconds(0.5);
  ASSERT_TRUE(Run().Tap("UpgradeRoleView", "Panel/CloseBtn"));
  Run().H().Step(4);
  EXPECT_TRUE(Record().UnLock);
  ASSERT_TRUE(PageShows(std::string(kView) + "/Lock"));
  EXPECT_EQ(PageText(std::string(kView) + "/Lock/LockBtn/Price/Text"),
            Short(Orvane::NumUtils::Parse(Orvane::OVGameConfig::GetParkConfig(101003).UnlockGold)));
}

TEST_F(BuildLockViewTest, OnceEveryParkIsOpenThePanelStaysHiddenAndReadsNoPark) {
  ASSERT_TRUE(Boot({{"OVManagerData0",
                     R"({"ManagerID":0,"ParkCounter":4,"UnLock":false,"IsSkipMap":true,
                         "IsModify":false})"}}));
  const std::size_t errors = ErrorLines();
  EXPECT_EQ(PlaceSite(), nullptr);
  // A stale announcement finds nothing to sell.
  for (const char* state : {"", "1", "2", "3"}) {
    SCOPED_TRACE(state);
    Orvane::RaiseSceneEvent<Orvane::EGameEvent::BuildLock>(
        std::string(state), static_cast<Orvane::BuildLock*>(nullptr));
    Run().H().Step(2);
    EXPECT_FALSE(PageShows(kView));
  }
  EXPECT_EQ(ErrorLines(), errors);
}

}  // namespace
