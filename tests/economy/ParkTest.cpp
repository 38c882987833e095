/*
 * Follows visitors through parks: into the queue, up the tower, onto the ride and on to the next
 * park, and checks how upgrades, stage changes and the building of the next park act on that path.
 * The ride car is also tested alone, with callbacks in place of a park. Time is counted in ticks
 * of 100 units, so many expected values are tick numbers. Tests that need open parks call
 * OpenParks first, because the number of parks is taken from the saved record when the economy is
 * built.
 */
#include <vector>

#include "EconomyFixture.h"
#include "engine/core/Log.h"

namespace economy_test {
namespace {

using Orvane::CustomerPtr;
using Orvane::OVCustomer;
using Orvane::OVPark;
using UPT = Orvane::OVGameConfig::UpgradePointType;

class ParkTest : public EconomyFixture {
 protected:
  // Builds twice: the first run creates the records, in which the counter is then changed and
  // saved, and the second run loads them and opens that many parks. Pointers or references taken
  // from the first build must not be used after it.
  void OpenParks(int count) {
    Build(false, true);
    data->FactoryManagerData().ParkCounter = count;
    data->FactoryManagerData().SaveData();
    Build(false, true);
  }
  OVPark& Park(int i = 0) { return *parks->Parks()[static_cast<std::size_t>(i)]; }
  static CustomerPtr Visitor() { return std::make_shared<OVCustomer>(1.0f, 0.0f); }
};

TEST_F(ParkTest, FullQueueSendsVisitorsOnToTheNextParkOrOutOfTheGame) {
  OpenParks(2);
  OVPark& a = Park(0);
  OVPark& b = Park(1);
  ASSERT_EQ(a.Queue().MaxVolume, 2);
  int queued = 0;
  kept += a.OnCustomerStartQueue.Add([&](const CustomerPtr&) { ++queued; });
  // The queue holds two, so the first two requests are queued and the third visitor goes to the
  // transporter towards the next park.
  for (int i = 0; i < 3; ++i) a.CustomerRequest(Visitor());
  EXPECT_EQ(queued, 2);
  ASSERT_EQ(a.TransporterToNext().customers.size(), 1u);
  CustomerPtr skipped = a.TransporterToNext().customers.front();
  // Puts the visitor at the end of the way, so that a single tick hands the same object over to
  // the second park's queue.
  skipped->CurTime = skipped->MaxTime;
  a.TransporterToNext().UpdateTick(1.0f);
  ASSERT_EQ(b.Queue().CurVolume(), 1);
  EXPECT_EQ(b.Queue().Customers.front(), skipped);

  int left = 0;
  kept += b.TransporterToNext().OnKillCustomer.Add([&](const CustomerPtr&) { ++left; });
  b.TransporterToNext().EnterCustomer(Visitor());
  // Far past the end of the way. Behind the second and last park there is no further queue, so the
  // transporter reports the visitor as leaving the game.
  b.TransporterToNext().customers.front()->CurTime = 20000;
  b.TransporterToNext().UpdateTick(1.0f);
  EXPECT_EQ(left, 1);
}

TEST_F(ParkTest, BoardingWaitsForTheTowerEndOnlyWhereTheParkSaysSo) {
  OpenParks(2);
  std::vector<int> boardedAt;
  for (int i = 0; i < 2; ++i) {
    OVPark& park = Park(i);
    CustomerPtr c = Visitor();
    c->SetCustomer(0, static_cast<float>(park.Tower().PassTime));
    park.Tower().AddCustomer(c);
    // Ticks count from 1, which lets 0 in at mean that nobody has boarded yet and keeps the loop
    // running.
    int tick = 0, at = 0;
    kept +=
        park.OnCustomerStartGame.Add([&](int seat, const CustomerPtr& v, const std::string& text,
                                         Orvane::ParkSetting::CreatGoldPosition) {
          EXPECT_EQ(seat, 0);
          EXPECT_EQ(v, c);
          EXPECT_EQ(text, "100");
          at = tick;
        });
    for (tick = 1; tick <= 20 && at == 0; ++tick) park.UpdateTick(1.0f);
    boardedAt.push_back(at);
  }
  // 101001 boards on the first boarding try; 101002 after the ten ticks up the tower, on the
  // next try (one every other tick).
  EXPECT_EQ(boardedAt, (std::vector<int>{3, 11}));
  // Both visitors paid 100 on top of the starting 500.
  EXPECT_EQ(Gold(), "700");
}

struct RideRun {
  std::vector<int> boards, leaves;
  int departedAt = 0;
};

// Runs one stop of a ride with the given seats, waiting visitors and riders still aboard, and
// notes the tick of each boarding, leaving and departure. It ends at the departure or after 40
// ticks; departedAt stays 0 if the car has not left by then.
RideRun RunRide(int seats, int waiting, int oldRiders) {
  Orvane::OVParkGameCar car(12000, 0.0f, true, seats);
  car.totalCustomers = oldRiders;
  RideRun run;
  engine::Connections kept;
  int tick = 0;
  // The result tells the car whether somebody took the seat. False means nobody is waiting, and
  // then the seat stays free.
  car.GameCarGetCustomer = [&](int) {
    if (waiting == 0) return false;
    --waiting;
    run.boards.push_back(tick);
    return true;
  };
  car.GameCarOutCustomer = [&](int) { run.leaves.push_back(tick); };
  kept += car.OnStartMove.Add([&](int, float seconds) {
    // The event carries the round time in seconds: 12000 units are 12 s.
    EXPECT_FLOAT_EQ(seconds, 12.0f);
    run.departedAt = tick;
  });
  for (tick = 1; tick <= 40 && run.departedAt == 0; ++tick) car.UpdateTick(1.0f);
  return run;
}

// Boarding tries fall on ticks 3, 5, 7 and so on. In the first case the wait of 1000 units is ten
// ticks counting the boarding tick itself, 5 to 14. In the last case the seats are full at tick 9,
// but six old riders leaving every other tick take until 13, and the car waits for them.
TEST(OVParkGameCar, LeavingBoardingAndDeparture) {
  struct Case {
    int waiting, oldRiders;
    std::vector<int> boards, leaves;
    int departedAt;
  };
  const std::vector<Case> cases{
      // Two riders: the ride waits 1000 units after the last boarding.
      {2, 0, {3, 5}, {}, 14},
      // Four seats fill: it leaves at once.
      {4, 0, {3, 5, 7, 9}, {}, 9},
      // Old riders leave side by side with the boarding.
      {4, 4, {3, 5, 7, 9}, {3, 5, 7, 9}, 9},
      // Full, but two old riders are still getting off.
      {4, 6, {3, 5, 7, 9}, {3, 5, 7, 9, 11, 13}, 13},
  };
  for (const Case& c : cases) {
    RideRun run = RunRide(4, c.waiting, c.oldRiders);
    EXPECT_EQ(run.boards, c.boards);
    EXPECT_EQ(run.leaves, c.leaves);
    EXPECT_EQ(run.departedAt, c.departedAt);
  }
}

TEST(OVParkGameCar, CycleLengthAndSpeedUpgradeHalfWay) {
  engine::Connections kept;
  Orvane::OVParkGameCar car(12000, 0.0f, true, 4);
  // Starts the car on its round instead of at the stop, so that the loop measures pure travel
  // time.
  car.isBoarding = false;
  int stops = 0;
  kept += car.OnStop.Add([&](int) { ++stops; });
  int ticks = 0;
  // The cycle ends when its progress exceeds the round time.
  while (stops == 0 && ticks < 500) {
    car.UpdateTick(1.0f);
    ++ticks;
  }
  // 120 ticks bring the progress to exactly 12000, which does not yet exceed the round time; the
  // 121st does.
  EXPECT_EQ(ticks, 121);
  EXPECT_TRUE(car.isBoarding);

  car.isBoarding = false;
  // Half of the old round is done. The upgrade keeps that share, not the distance: 6000 of 12000
  // becomes 3000 of 6000, so the car neither jumps nor stops early.
  car.curTick = 6000;
  float announced = 0;
  kept += car.OnSpeedChange.Add([&](float s) { announced = s; });
  car.UpgradeSpeed(6000);
  EXPECT_EQ(car.curTick, 3000.0f);
  EXPECT_FLOAT_EQ(announced, 6.0f);
  stops = 0;
  ticks = 0;
  while (stops == 0 && ticks < 500) {
    car.UpdateTick(1.0f);
    ++ticks;
  }
  // 3000 units remain, which is 30 ticks, and one more to exceed the round time.
  EXPECT_EQ(ticks, 31);
}

TEST_F(ParkTest, SpeedAndSeatUpgradesReachTheRide) {
  OpenParks(1);
  OVPark& park = Park();
  SetGold("{tK,1}");
  parks->Upgrade(UPT::parkSpeedLevel, 101001);
  EXPECT_EQ(park.gameCar->RoundTime, 6000);
  parks->Upgrade(UPT::parkSeatLevel, 101001);
  EXPECT_EQ(park.gameCar->seats.size(), 5u);
  // The ticket level is still 1, yet after the speed and seat upgrades the ticket stands at 110
  // instead of the 100 paid on a new park.
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(park.CurTicketValue()), "110");
  parks->Upgrade(UPT::parkFrequencyLevel, 101001);
  EXPECT_EQ(park.Queue().PassTime, 500);
  EXPECT_EQ(park.Tower().QueueSpacing, 50);
  // Compares the whole text, so the order of the fields counts as well as their values. No flush
  // comes before it: these three upgrades are saved as they are bought.
  EXPECT_EQ(
      store->GetString("OVParkData101001"),
      R"({"ParkID":101001,"TicketLevel":1,"SpeedLevel":2,"SeatLevel":2,"FrequencyLevel":2,"TowerVolumeLevel":1,"QueueVolumeLevel":1,"TickTime":0,"IsModify":false})");
}

TEST_F(ParkTest, StageChangeDropsTheRidersWithoutSendingThemOn) {
  OpenParks(1);
  OVPark& park = Park();
  SetGold("{tK,1}");
  parks->Upgrade(UPT::parkSeatLevel, 101001);
  EXPECT_EQ(park.ParkSenceIndex(), 0);
  // Placed straight into the list, without boarding, so that the ride is occupied when seat level
  // 3 brings the next stage.
  park.riders.push_back(Visitor());
  park.riders.push_back(Visitor());
  std::vector<int> stages;
  int dropped = 0;
  kept += park.OnSceneChange.Add([&](int s) { stages.push_back(s); });
  kept += park.OnDropCustomer.Add([&](const CustomerPtr&) { ++dropped; });
  engine::LogCapture log;
  parks->Upgrade(UPT::parkSeatLevel, 101001);
  EXPECT_EQ(stages, (std::vector<int>{1}));
  EXPECT_EQ(dropped, 2);
  EXPECT_TRUE(park.riders.empty());
  // The dropped riders are reported through OnDropCustomer alone; sending them on as well would
  // make them appear twice.
  EXPECT_TRUE(park.TransporterToNext().customers.empty());
  EXPECT_TRUE(log.Contains("车上人还没有回收"));
  EXPECT_EQ(park.ParkSenceIndex(), 1);
  EXPECT_EQ(park.gameCar->seats.size(), 6u);
}

TEST_F(ParkTest, BuildCompletesOnTheSixHundredAndFirstTickAndTheNextStartsAtZero) {
  OpenParks(1);
  EXPECT_FALSE(parks->CanUnlockNextPark());
  data->UserGameData().Level = 2;
  EXPECT_TRUE(parks->CanUnlockNextPark());
  EXPECT_EQ(parks->GetCurParkCounter(), 2);
  int unlocked = 0;
  kept += parks->lockNextPark.Add([&] { ++unlocked; });
  parks->UnlockNextPark();
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(parks->GetCurParkCounter(), 3);
  // An unlocked park does not build by itself: 50 updates leave the time at 0 until
  // SetNextParkMaking starts it.
  for (int i = 0; i < 50; ++i) parks->Update(0.1f, 1.0f);
  EXPECT_EQ(parks->Record().NextParkMakeTime, 0);
  parks->SetNextParkMaking();
  // Each update adds one. At 600 the build is not complete, because the time has to exceed the 600
  // ticks needed.
  for (int i = 0; i < 600; ++i) parks->Update(0.1f, 1.0f);
  EXPECT_FALSE(parks->Record().NextParkComplete);
  parks->Update(0.1f, 1.0f);
  EXPECT_TRUE(parks->Record().NextParkComplete);
  EXPECT_EQ(parks->Record().NextParkMakeTime, 601);

  int opened = 0;
  kept += parks->CreatorNewPark.Add([&](OVPark& p) {
    EXPECT_EQ(p.ParkID(), 101002);
    ++opened;
  });
  parks->OpenNewPark();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(parks->Record().ParkCounter, 2);
  // Opening raises the saved ParkCounter from 1 to 2 but leaves this counter at 3; it moves to 4
  // with the next unlock, which also takes the build time from 601 back to 0.
  EXPECT_EQ(parks->GetCurParkCounter(), 3);
  EXPECT_TRUE(parks->CanParkUnlock(101002));
  data->UserGameData().Level = 3;
  parks->UnlockNextPark();
  EXPECT_EQ(parks->GetCurParkCounter(), 4);
  EXPECT_EQ(parks->Record().NextParkMakeTime, 0);
}

TEST_F(ParkTest, TimeSkipsAddTheirUnitsAsTicksUntilTheListEnds) {
  OpenParks(1);
  data->UserGameData().Level = 2;
  parks->UnlockNextPark();
  parks->SetNextParkMaking();
  engine::LogCapture log;
  parks->SetSpeedUpAD();
  parks->SetSpeedUpAD();
  parks->SetSpeedUpAD();
  EXPECT_EQ(parks->Record().NextParkMakeTime, 350);
  EXPECT_EQ(parks->Record().AD, 3);
  // 350 of the 600 ticks needed.
  EXPECT_FLOAT_EQ(parks->BuildSlider(), 35.0f / 60.0f);
  parks->SetSpeedUpAD();
  EXPECT_EQ(parks->Record().NextParkMakeTime, 350);
  EXPECT_TRUE(log.Contains("配置表少配置了AD次数"));
}

TEST_F(ParkTest, TimeAwayAdvancesARunningBuildButNeverPastItsEndAndAClockSetBackTakesNothing) {
  struct Case {
    std::int64_t offlineSeconds;
    int expected;
  };
  // The build needs 600 ticks; it started at 100.
  constexpr std::int64_t kDay = 86400;
  // A second away is worth ten ticks: 25 s add 250 to the 100 already there, and 50 s reach 600
  // exactly. Longer absences stop at 600, even INT64_MAX, whose tick count would not fit into 64
  // bits. A negative time adds nothing and takes nothing away.
  for (const Case& c : {Case{25, 350}, Case{-100, 100}, Case{0, 100}, Case{50, 600},
                        Case{kDay, 600}, Case{3650 * kDay, 600}, Case{INT64_MAX, 600}}) {
    OpenParks(1);
    data->UserGameData().Level = 2;
    data->UserGameData().SaveData();
    parks->UnlockNextPark();
    parks->SetNextParkMaking();
    parks->Record().NextParkMakeTime = 100;
    parks->Record().SaveData();
    // The new build reads the level and the half-built park from the store, which is why both
    // records are saved before it.
    Build(false, true, c.offlineSeconds);
    EXPECT_EQ(parks->Record().NextParkMakeTime, c.expected) << c.offlineSeconds;
    // Clears the saved park so that the next case starts from a new game.
    store->DeleteAll();
  }
}

}  // namespace
}  // namespace economy_test
