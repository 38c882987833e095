/*
 * Drives the sign-in calendar against a clock that the tests set by hand. A test places the clock
 * with SetNow, starts from a save with a given number of sign-ins through StartAfter, waits for
 * the window with Offered and claims with Take or by tapping the window itself. The number of
 * sign-ins picks the next entry, and the stored day decides whether a claim is due. Moving the
 * clock during a run or before a Restart covers midnight, missed days and a clock set back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "FeatureRun.h"
#include "data/GameData.h"
#include "data/MasterNewHandData.h"
#include "data/NumUtils.h"
#include "data/UserData.h"
#include "data/UserGameData.h"
#include "data/Utils.h"
#include "features/signin/SignInCtr.h"
#include "services/TrackData.h"

namespace {

using content_test::FeatureRun;

constexpr const char* kCalendar = "Common/SignInWindow";

class SignInTest : public content_test::FeatureRunTest {
 protected:
  // Puts the clock at a local time stamp.
  void SetNow(const char* stamp) {
    // The parsed result is dereferenced unchecked, so the stamp must have the full form of date
    // and time used in the tests.
    clock_.now = std::chrono::system_clock::from_time_t(*Orvane::Utils::ParseTimeStamp(stamp));
  }
  // Starts after `days` sign-ins, the last on `day`.
  bool StartAfter(int days, const std::string& day, const FeatureRun::Records& more = {}) {
    // The sign-in record goes in first and the extra records follow. Zero days with an empty day
    // stand for a player who has never signed in.
    FeatureRun::Records records = {FeatureRun::SignedIn(days, day)};
    records.insert(records.end(), more.begin(), more.end());
    return Run().Start(records);
  }
  bool Offered() {
    // Waits up to 1.5 seconds for the window and then 0.4 seconds more before it is used. The
    // comma expression makes the second wait count as true, and it is skipped if the window never
    // came.
    return Run().H().StepUntil([&] { return Run().Window(kCalendar) != nullptr; }, 1.5) &&
           (Run().H().StepSeconds(0.4), true);
  }
  Orvane::UserData& User() { return Orvane::GameData::Instance().MainUserData(); }
  Orvane::UserGameData& Game() { return Orvane::GameData::Instance().UserGameData(); }
  // Takes the offered reward through the window: with the video (ticked) or without.
  void Take(bool withVideo) {
    // The box starts ticked, so a tap on it is what turns the video off.
    if (!withVideo) {
      ASSERT_TRUE(Run().Tap(kCalendar, "Panel/WatchAd"));
    }
    ASSERT_TRUE(Run().Tap(kCalendar, "Panel/DoubleButton"));
    // The longer wait leaves time for the video. In both cases a successful claim must have closed
    // the window.
    Run().H().StepSeconds(withVideo ? 1.5 : 0.2);
    EXPECT_EQ(Run().Window(kCalendar), nullptr);
  }
};

// The calendar's days: entries 0 to 3 on the first line, 4 to 6 on the second.
engine::Node* DayNode(FeatureRun& run, int entry) {
  engine::Node* line = run.Part(kCalendar, entry < 4 ? "Panel/Line1" : "Panel/Line2");
  if (!line) return nullptr;
  // Entry 5 is on the second line with index 1, its second day.
  int index = entry < 4 ? entry : entry - 4;
  engine::Node* found = nullptr;
  line->ForEachChild([&](engine::Node& child) {
    // The index counts down with each child and is zero just once. For index 2 the children see 2,
    // 1 and 0, so the third is taken, and with too few children the result stays null.
    if (index-- == 0) found = &child;
  });
  return found;
}

bool Shown(engine::Node* day, const char* part) {
  // A missing day or part counts as not shown, and so does a part whose parent is hidden.
  engine::Node* n = day ? day->Find(part) : nullptr;
  return n && n->ActiveInHierarchy();
}

TEST_F(SignInTest, TheFirstDayIsOfferedOnThePageAndTheVideoDoublesIt) {
  SetNow("2026-03-10 09:00:00");
  ASSERT_TRUE(StartAfter(0, ""));
  EXPECT_TRUE(Run().PageShows("SignIn/RedDot"));
  ASSERT_TRUE(Offered());
  EXPECT_TRUE(Shown(DayNode(Run(), 0), "Select"));
  EXPECT_FALSE(Shown(DayNode(Run(), 0), "Geted"));
  EXPECT_TRUE(Run().IsShown(kCalendar, "Panel/WatchAd/Box/Gou"));
  EXPECT_EQ(Run().TextIn(kCalendar, "Panel/DoubleButton/Text"), "Claim ×2");
  const Orvane::BigNumber gold = Game().GetGold();
  Take(true);
  // 500 gold doubled.
  Orvane::BigNumber expected = gold;
  expected.Add(Orvane::BigNumber(1000));
  // At least the reward must have come in; the harbour may have earned more gold in the meantime.
  EXPECT_GE(Game().GetGold().CompareTo(expected), 0);
  EXPECT_EQ(User().SigninDays, 1);
  EXPECT_EQ(User().SigninDay, "2026-03-10");
  // The video is counted once under ad scene 7.
  EXPECT_EQ(Orvane::GameData::Instance().GetSingle<Orvane::TrackData>().AdTypeTimes, "{7,1};");
  // Not offered again that day, and the button has nothing to collect.
  Run().H().StepSeconds(3.0);
  // Three seconds is twice as long as Offered waits for the window.
  EXPECT_EQ(Run().Window(kCalendar), nullptr);
  EXPECT_FALSE(Run().PageShows("SignIn/RedDot"));
}

TEST_F(SignInTest, TheNextDayWithoutTheVideoGivesTheSingleReward) {
  SetNow("2026-03-11 09:00:00");
  ASSERT_TRUE(StartAfter(1, "2026-03-10"));
  ASSERT_TRUE(Offered());
  // Entries count from 0, so after one sign-in entry 0 is collected and entry 1 is the one on
  // offer.
  EXPECT_TRUE(Shown(DayNode(Run(), 0), "Geted"));
  EXPECT_TRUE(Shown(DayNode(Run(), 1), "Select"));
  const int diamonds = Game().Diamond;
  // The window is tapped directly instead of through Take, so that the tick and the button text
  // can be checked between the two taps.
  ASSERT_TRUE(Run().Tap(kCalendar, "Panel/WatchAd"));
  EXPECT_FALSE(Run().IsShown(kCalendar, "Panel/WatchAd/Box/Gou"));
  EXPECT_EQ(Run().TextIn(kCalendar, "Panel/DoubleButton/Text"), "Claim");
  ASSERT_TRUE(Run().Tap(kCalendar, "Panel/DoubleButton"));
  Run().H().Step();
  // Diamonds are compared exactly, unlike gold, so a doubled reward of 20 would fail here.
  EXPECT_EQ(Game().Diamond, diamonds + 10);
  EXPECT_EQ(User().SigninDays, 2);
  EXPECT_EQ(Orvane::GameData::Instance().GetSingle<Orvane::TrackData>().WatchedAd, 0);
}

TEST_F(SignInTest, AGapOfDaysShowsTheNextEntryAndTheCloseButtonTakesTheSingleReward) {
  SetNow("2026-03-20 09:00:00");
  // The last sign-in was four days ago. Missed days neither start the calendar again nor skip an
  // entry: two sign-ins still lead to entry 2.
  ASSERT_TRUE(StartAfter(2, "2026-03-16"));
  ASSERT_TRUE(Offered());
  EXPECT_TRUE(Shown(DayNode(Run(), 2), "Select"));
  EXPECT_TRUE(Shown(DayNode(Run(), 1), "Geted"));
  const Orvane::BigNumber gold = Game().GetGold();
  ASSERT_TRUE(Run().Tap(kCalendar, "Panel/CloseBtn"));
  EXPECT_EQ(Run().Window(kCalendar), nullptr);
  Orvane::BigNumber expected = gold;
  expected.Add(Orvane::NumUtils::Parse("{tK,20}"));
  EXPECT_GE(Game().GetGold().CompareTo(expected), 0);
  // Closing the window counts as a full sign-in, with both the number of days and the date moved
  // on.
  EXPECT_EQ(User().SigninDays, 3);
  EXPECT_EQ(User().SigninDay, "2026-03-20");
}

TEST_F(SignInTest, TwentyThreeFiftyNineThenZeroZeroOneAreTwoDays) {
  SetNow("2026-03-10 23:59:00");
  ASSERT_TRUE(StartAfter(0, ""));
  ASSERT_TRUE(Offered());
  Take(false);
  EXPECT_EQ(User().SigninDays, 1);
  // Two minutes later it is the next day: the calendar comes again in the same run.
  clock_.Advance(120);
  // 23:59:00 plus 120 seconds is 00:01:00 on the 11th. What counts is the calendar date, not 24
  // hours since the last claim.
  ASSERT_TRUE(Offered());
  EXPECT_TRUE(Shown(DayNode(Run(), 1), "Select"));
  Take(false);
  EXPECT_EQ(User().SigninDays, 2);
  EXPECT_EQ(User().SigninDay, "2026-03-11");
}

TEST_F(SignInTest, TheSeventhDayGivesOneWorkerAndTheCalendarEnds) {
  SetNow("2026-03-10 09:00:00");
  ASSERT_TRUE(StartAfter(6, "2026-03-09"));
  ASSERT_TRUE(Offered());
  // Entry 6 is the last day, third on the second line.
  engine::Node* seventh = DayNode(Run(), 6);
  EXPECT_TRUE(Shown(seventh, "Select"));
  EXPECT_TRUE(Shown(seventh, "RoleImadi"));
  EXPECT_EQ(seventh->Find("Num")->GetComponent<engine::ui::Text>()->GetText(), "King");
  const int workers = Game().TotalWorkerCount;
  Take(true);
  // The video does not double a worker.
  EXPECT_EQ(Game().TotalWorkerCount, workers + 1);
  EXPECT_EQ(User().SigninDays, 7);
  Run().H().StepSeconds(0.6);
  // The whole button leaves the page, not just its red dot, once all seven days are taken.
  EXPECT_FALSE(Run().PageShows("SignIn"));
  clock_.Advance(24 * 3600);
  // A new day and a new start must not bring the calendar back or begin a second round.
  ASSERT_TRUE(Restart());
  Run().H().StepSeconds(2.0);
  EXPECT_EQ(Run().Window(kCalendar), nullptr);
  EXPECT_FALSE(Run().PageShows("SignIn"));
  EXPECT_EQ(User().SigninDays, 7);
}

// A clock set back after a sign-in offers nothing until the day after the latest one; the
// calendar button then shows the days without a reward to take.
TEST_F(SignInTest, AClockSetBackNeverGrantsASecondClaim) {
  SetNow("2026-03-10 09:00:00");
  ASSERT_TRUE(StartAfter(0, ""));
  ASSERT_TRUE(Offered());
  Take(false);
  SetNow("2026-03-09 09:00:00");
  ASSERT_TRUE(Restart());
  Run().H().StepSeconds(2.0);
  EXPECT_EQ(Run().Window(kCalendar), nullptr);
  EXPECT_FALSE(Run().PageShows("SignIn/RedDot"));
  const int diamonds = Game().Diamond;
  ASSERT_TRUE(Run().TapPage("SignIn"));
  Run().H().StepSeconds(0.5);
  ASSERT_NE(Run().Window(kCalendar), nullptr);
  // Opened by its button with nothing due, the calendar shows the ComeBack part in place of the
  // claim button.
  EXPECT_FALSE(Run().IsShown(kCalendar, "Panel/DoubleButton"));
  EXPECT_TRUE(Run().IsShown(kCalendar, "Panel/ComeBack"));
  EXPECT_TRUE(Shown(DayNode(Run(), 1), "Select"));
  // On a day with a reward due, closing would claim it. Here it must pay nothing and leave the
  // stored count and day as they are.
  ASSERT_TRUE(Run().Tap(kCalendar, "Panel/CloseBtn"));
  EXPECT_EQ(Game().Diamond, diamonds);
  EXPECT_EQ(User().SigninDays, 1);
  EXPECT_EQ(User().SigninDay, "2026-03-10");
  // Set forward again to the next real day, the second day is offered.
  SetNow("2026-03-11 09:00:00");
  ASSERT_TRUE(Offered());
  Take(false);
  EXPECT_EQ(Game().Diamond, diamonds + 10);
}

TEST_F(SignInTest, AClockSetBackWhileTheCalendarIsOpenKeepsTheLaterDay) {
  SetNow("2026-03-10 09:00:00");
  ASSERT_TRUE(StartAfter(1, "2026-03-08"));
  ASSERT_TRUE(Offered());
  // The clock moves back between the offer and the claim. The claim still goes through, but the
  // 9th must not be stored as its day, or the 10th would be offered a second time.
  SetNow("2026-03-09 09:00:00");
  Take(false);
  EXPECT_EQ(User().SigninDays, 2);
  // The day taken is still the 10th: on the 10th nothing more is offered.
  SetNow("2026-03-10 12:00:00");
  Run().H().StepSeconds(2.0);
  EXPECT_EQ(Run().Window(kCalendar), nullptr);
  EXPECT_EQ(User().SigninDays, 2);
}

TEST_F(SignInTest, AFailedVideoLeavesTheCalendarOpenAndGrantsNothing) {
  engine::Settings::Set(Orvane::AdSettings::kNoFill, true);
  SetNow("2026-03-10 09:00:00");
  ASSERT_TRUE(StartAfter(0, ""));
  ASSERT_TRUE(Offered());
  // Take cannot be used here, since it expects the window to close.
  ASSERT_TRUE(Run().Tap(kCalendar, "Panel/DoubleButton"));
  Run().H().StepSeconds(1.0);
  EXPECT_NE(Run().Window(kCalendar), nullptr);
  EXPECT_EQ(User().SigninDays, 0);
  // The tick stays, so the player can try the video again or untick it.
  EXPECT_TRUE(Run().IsShown(kCalendar, "Panel/WatchAd/Box/Gou"));
}

TEST_F(SignInTest, TheCalendarWaitsForTheTutorial) {
  SetNow("2026-03-10 09:00:00");
  ASSERT_TRUE(StartAfter(0, "",
                         {{"MasterNewHandData0", R"({"ID":0,"FinishID":"{1,2}"})"},
                          {"OVPortData103001", R"({"PortID":103001,"BoatSpeedLevel":1})"}}));
  Run().H().StepSeconds(3.0);
  // Clock and sign-ins are the same as in the first test, where the reward is offered, so it is
  // the tutorial that holds the calendar back.
  EXPECT_EQ(Run().Window(kCalendar), nullptr);
  // Finishing this step during the run is enough to bring the calendar up, without a restart.
  Orvane::GameData::Instance().MstNewHandData().FinishNewHand(6);
  EXPECT_TRUE(Offered());
}

}  // namespace
