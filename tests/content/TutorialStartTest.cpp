/*
 * Boots the game on prepared records and checks what start-up makes of saved tutorial progress: it
 * is wiped when nothing was upgraded and completed when something was. The last test checks that
 * the advert timers depend on that completion.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameRun.h"
#include "data/GameData.h"
#include "data/MasterNewHandData.h"
#include "economy/OVAd.h"

namespace {

using content_test::FakeClock;
using content_test::GameRun;

// Starts the game on a store holding `records` (key → JSON text) and runs until the page opens.
class TutorialStartTest : public ::testing::Test {
 protected:
  // Records go into the store before Boot so that start-up finds them; without any, the game
  // starts fresh. A failed assertion here leaves only this helper, not the calling test.
  void Start(std::initializer_list<std::pair<const char*, const char*>> records = {}) {
    for (const auto& [key, text] : records) run_.harness.Store().Set(key, text);
    run_.SkipConsent();
    ASSERT_TRUE(run_.harness.Boot("Boot"));
    ASSERT_TRUE(run_.harness.StepUntil([&] { return run_.PageOpen(); }, 2.0));
  }
  std::string Finished() { return Orvane::GameData::Instance().MstNewHandData().FinishID; }

  FakeClock clock_;
  GameRun run_{clock_};
};

TEST_F(TutorialStartTest, AnInterruptedTutorialWithoutUpgradesStartsAgain) {
  Start({{"MasterNewHandData0", R"({"ID":0,"FinishID":"{1,2,3}","IsModify":false})"}});
  EXPECT_EQ(Finished(), "");
}

TEST_F(TutorialStartTest, APlayerWhoUpgradedSkipsTheTutorial) {
  Start({{"MasterNewHandData0", R"({"ID":0,"FinishID":"{1}","IsModify":false})"},
         {"OVParkData101001", R"({"ParkID":101001,"TicketLevel":2,"IsModify":false})"}});
  // Only step 1 was saved, but ticket level 2 counts as progress, so all six steps are marked
  // finished.
  EXPECT_EQ(Finished(), "{1,2,3,4,5,6}");
}

TEST_F(TutorialStartTest, AnUpgradedPortAlsoSkipsIt) {
  Start({{"OVPortData103001", R"({"PortID":103001,"BoatSpeedLevel":3,"IsModify":false})"}});
  EXPECT_TRUE(Orvane::GameData::Instance().MstNewHandData().IsFinished(6));
}

TEST_F(TutorialStartTest, TheAdClocksStandStillUntilTheTutorialIsComplete) {
  Start();
  Orvane::OVAd* ad = Orvane::KTGameCtr::OVad;
  ASSERT_NE(ad, nullptr);
  const float flutter = ad->FlutteradTimer;
  const float tick = ad->tick;
  run_.harness.StepSeconds(3.0);
  EXPECT_EQ(ad->FlutteradTimer, flutter);
  EXPECT_EQ(ad->tick, tick);
  Orvane::GameData::Instance().MstNewHandData().FinishNewHand(6);
  run_.harness.StepSeconds(3.0);
  // Finishing step 6 starts the clock; 2.5 of the 3 seconds are demanded, which leaves some slack.
  EXPECT_GT(ad->FlutteradTimer, flutter + 2.5f);
}

}  // namespace
