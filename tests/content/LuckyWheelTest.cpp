/*
 * Plays the prize wheel through its window and compares the text on the landing slot with what the
 * player really receives. Each test starts a run, opens the wheel from the page and keeps its view
 * in view_, which SpinAndCheckThePrize then reads while the wheel turns and after it stands. The
 * tests cover the free spin, spins for a video, a video that fails and slot texts at different
 * player levels. Results are read from the game's data and, for the free spin, from the stored
 * record as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FeatureRun.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/RotaryTableData.h"
#include "data/UserGameData.h"
#include "economy/OVAd.h"
#include "features/rotary/RotaryTableView.h"
#include "services/Localization.h"
#include "services/TrackData.h"

namespace {

using content_test::FeatureRun;
using Orvane::RotaryTable;
using Orvane::RotaryTableView;

constexpr const char* kWheel = "RotaryTableView";

class LuckyWheelTest : public content_test::FeatureRunTest {
 protected:
  void Open(const FeatureRun::Records& records = {}) {
    ASSERT_TRUE(Run().Start(records));
    ASSERT_TRUE(Run().TapPage("RotaryTable"));
    Run().H().StepSeconds(0.5);
    view_ = Run().WindowAs<RotaryTableView>(kWheel);
    ASSERT_NE(view_, nullptr);
    ASSERT_NE(Run().Window(kWheel), nullptr);
  }
  Orvane::UserGameData& User() { return Orvane::GameData::Instance().UserGameData(); }
  std::string SlotText(int slot) {
    return Run().TextIn(kWheel, "Panel/Wheel/View/Item" + std::to_string(slot) + "/Text");
  }
  // Spins with the button and runs until the wheel stands; the landing slot's text before the
  // spin and what the spin paid must agree, in the records too.
  void SpinAndCheckThePrize(const char* button) {
    // All three balances are noted before the tap, because the kind of prize is not known until
    // the spin has begun.
    const int diamonds = User().Diamond;
    const Orvane::BigNumber gold = User().GetGold();
    const float boost = Orvane::KTGameCtr::OVad->adTimer;
    ASSERT_TRUE(Run().Tap(kWheel, std::string("Panel/") + button));
    // The spin need not start at once: with the video button the video comes first, so up to two
    // seconds are allowed.
    ASSERT_TRUE(Run().H().StepUntil([&] { return view_->IsSpinning(); }, 2.0)) << button;
    // The landing slot is already settled while the wheel turns, so its text can be read before
    // the prize is paid.
    const int slot = view_->LandingSlot();
    ASSERT_GE(slot, 0);
    const std::string shown = SlotText(slot);
    // The wheel cannot be closed while it turns.
    ASSERT_TRUE(Run().Tap(kWheel, "Panel/CloseBtn"));
    EXPECT_NE(Run().Window(kWheel), nullptr);
    EXPECT_FALSE(Run().IsShown(kWheel, "Panel/FreeBtn"));
    EXPECT_FALSE(Run().IsShown(kWheel, "Panel/AdBtn"));
    ASSERT_TRUE(Run().H().StepUntil([&] { return !view_->IsSpinning(); }, 3.5));
    // It stands with the landing slot under the pointer.
    const float turned = -Run().Part(kWheel, "Panel/Wheel/View")->LocalEulerAngles().z;
    // Brings any rotation into the range from 0 up to 360. A value of 750 becomes 30, then 390,
    // then 30 again, and -30 becomes 330. The added 360 is needed because fmod keeps the sign of
    // its input.
    const float angle = std::fmod(std::fmod(turned, 360.0f) + 360.0f, 360.0f);
    // x and y of a slot's entry in Pos are its lower and upper angle. Half a degree is allowed at
    // either edge.
    EXPECT_GE(angle, view_->Pos[static_cast<std::size_t>(slot)].x - 0.5f) << slot;
    EXPECT_LE(angle, view_->Pos[static_cast<std::size_t>(slot)].y + 0.5f) << slot;
    const RotaryTable::Grant& grant = view_->LastGrant();
    switch (grant.type) {
      case RotaryTable::PrizeType::diamond:
        EXPECT_EQ(std::to_string(grant.diamonds), shown);
        EXPECT_EQ(User().Diamond, diamonds + grant.diamonds);
        break;
      case RotaryTable::PrizeType::speedUpbuff:
        // The grant is in seconds and the slot shows minutes, so 600 seconds are shown as 10.
        EXPECT_EQ(
            Orvane::Localization::Instance().GetValue(
                "RotaryTable.Min", {Orvane::NumUtils::FloatToString(grant.boostSeconds / 60.0f)}),
            shown);
        EXPECT_NEAR(Orvane::KTGameCtr::OVad->adTimer, boost + grant.boostSeconds, 1.0f);
        break;
      default: {
        // Every other kind of prize is checked as gold.
        EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(grant.gold), shown);
        // The harbour earns on meanwhile: at least the prize came in.
        Orvane::BigNumber least = gold;
        // Add changes the number it is called on, which is why it works on a copy of the old
        // balance.
        least.Add(grant.gold);
        EXPECT_GE(User().GetGold().CompareTo(least), 0);
        break;
      }
    }
    // The video button is back for the next spin.
    EXPECT_TRUE(Run().IsShown(kWheel, "Panel/AdBtn"));
  }

  // Null until a test has opened the wheel. SpinAndCheckThePrize uses it without a check, so
  // opening must come first.
  RotaryTableView* view_ = nullptr;
};

TEST_F(LuckyWheelTest, ANewSaveSpinsFreeOnceThenForAVideo) {
  ASSERT_TRUE(Run().Start());
  // The free spin waits: the page's wheel button shows its red dot.
  EXPECT_TRUE(Run().PageShows("RotaryTable/RedDot"));
  ASSERT_TRUE(Run().TapPage("RotaryTable"));
  Run().H().StepSeconds(0.5);
  view_ = Run().WindowAs<RotaryTableView>(kWheel);
  ASSERT_NE(view_, nullptr);
  EXPECT_TRUE(Run().IsShown(kWheel, "Panel/FreeBtn"));
  EXPECT_FALSE(Run().IsShown(kWheel, "Panel/AdBtn"));
  SpinAndCheckThePrize("FreeBtn");
  EXPECT_FALSE(Run().IsShown(kWheel, "Panel/FreeBtn"));
  auto& track = Orvane::GameData::Instance().GetSingle<Orvane::TrackData>();
  // The free spin is a free box for the tasks.
  EXPECT_EQ(track.FreeBoxTimes, 1);
  // Reads the stored record rather than the object in memory, so the used free spin must already
  // have been saved when the wheel stands.
  const auto stored = engine::Json::parse(*Run().H().Store().Get("RotaryTableData0"));
  EXPECT_FALSE(stored["ISfree"].get<bool>());
  Run().H().StepSeconds(0.6);
  EXPECT_FALSE(Run().PageShows("RotaryTable/RedDot"));

  SpinAndCheckThePrize("AdBtn");
  // The video was one of the wheel's (ad scene 12).
  EXPECT_EQ(track.WatchedAd, 1);
  // The record holds the ad scene and its count, so this reads as scene 12, watched once.
  EXPECT_EQ(track.AdTypeTimes, "{12,1};");
  // Still one: a spin paid for with a video does not count as a free box.
  EXPECT_EQ(track.FreeBoxTimes, 1);
  SpinAndCheckThePrize("AdBtn");
  // Standing again, the wheel closes.
  ASSERT_TRUE(Run().Tap(kWheel, "Panel/CloseBtn"));
  EXPECT_EQ(Run().Window(kWheel), nullptr);
}

TEST_F(LuckyWheelTest, AnOldSaveOffersOnlyTheVideoAndAFailedVideoSpinsNothing) {
  // Set before the run starts, so that the video asked for below fails.
  engine::Settings::Set(Orvane::AdSettings::kNoFill, true);
  // A record with ISfree false is a save whose free spin is already used.
  Open({{"RotaryTableData0", R"({"ID":0,"ISfree":false})"}});
  EXPECT_FALSE(Run().IsShown(kWheel, "Panel/FreeBtn"));
  ASSERT_TRUE(Run().Tap(kWheel, "Panel/AdBtn"));
  Run().H().StepSeconds(1.0);
  EXPECT_FALSE(view_->IsSpinning());
  EXPECT_TRUE(Run().IsShown(kWheel, "Panel/AdBtn"));
  // A failed video is not counted as watched, and the next line shows that it does not bring the
  // free spin back either.
  EXPECT_EQ(Orvane::GameData::Instance().GetSingle<Orvane::TrackData>().WatchedAd, 0);
  EXPECT_FALSE(Orvane::GameData::Instance().GetSingle<Orvane::RotaryTableData>().ISfree);
}

TEST_F(LuckyWheelTest, TheSlotsShowWhatTheyPayAtThePlayersLevel) {
  Open({{"UserGameData0", R"({"ID":0,"Level":1})"}});
  Orvane::KTGameCtr* game = Run().run.Game();
  const Orvane::RotaryTableConfig& first = *game->rotaryTable->PrizeAt(0);
  // The expected text is worked out with the wheel's own GoldPrize for level 1, so the test checks
  // the display and not a fixed amount.
  EXPECT_EQ(SlotText(0),
            Orvane::NumUtils::SimpleToNormalValue(game->rotaryTable->GoldPrize(first, 1)));
  // The income prize shows ten minutes of the harbour's income.
  EXPECT_EQ(SlotText(4), Orvane::NumUtils::SimpleToNormalValue(
                             RotaryTable::IncomePrize(*game->portManager, *game->factoryManager)));
  ASSERT_TRUE(Run().Tap(kWheel, "Panel/CloseBtn"));
  const std::string atLevelOne = SlotText(0);
  // The level rises while the wheel is closed, and the wheel opened next must show the prize for
  // level 3.
  User().Level = 3;
  ASSERT_TRUE(Run().TapPage("RotaryTable"));
  Run().H().StepSeconds(0.5);
  EXPECT_EQ(SlotText(0),
            Orvane::NumUtils::SimpleToNormalValue(game->rotaryTable->GoldPrize(first, 3)));
  EXPECT_NE(SlotText(0), atLevelOne);
}

}  // namespace
