/*
 * Runs the port tick by tick: boats arrive at a dock, land visitors one after another, the
 * visitors walk to the booth, and the booth turns each sale into gold. The other tests buy port
 * upgrades, open further docks, rebuild a ticket booth and load saved records. Handlers on the
 * dock's events note the tick or value at which something happens, so they are connected before
 * the ticks that should trigger them. What is changed in a table or record takes part in the test
 * through the Build that follows.
 */
#include <set>
#include <vector>

#include "EconomyFixture.h"
#include "economy/Analytics.h"

namespace economy_test {
namespace {

using Orvane::BoatPtr;
using Orvane::CustomerPtr;
using Orvane::OVDock;
using UPT = Orvane::OVGameConfig::UpgradePointType;

class PortTest : public EconomyFixture {
 protected:
  OVDock& Dock(int i = 0) { return *port->Docks()[static_cast<std::size_t>(i)]; }
  // One step of play: 0.1 s, or 100 units of the walking and booth times.
  void Tick() { port->Update(0.1f, 1.0f); }
};

TEST_F(PortTest, NewGameHasOneDockOfLengthFourAndABoatOnTheFirstTick) {
  Build(true, false);
  ASSERT_EQ(port->Docks().size(), 1u);
  OVDock& dock = Dock();
  EXPECT_EQ(dock.DockID(), 102001);
  EXPECT_EQ(dock.DockLength(), 4);
  // At length 4 the dock has 8 waiting spaces and a queue for 16 visitors.
  EXPECT_EQ(dock.waittingSpace.size(), 8u);
  EXPECT_EQ(dock.queue.MaxVolume, 16);
  int boats = 0;
  kept += dock.StartCreatBoat.Add([&](const BoatPtr&, int id) {
    ++boats;
    EXPECT_EQ(id, 102001);
  });
  Tick();
  EXPECT_EQ(boats, 1);
  EXPECT_EQ(dock.boats.size(), 1u);
  EXPECT_EQ(
      store->GetString("OVPortData103001"),
      R"({"PortID":103001,"PortCounter":1,"BoatSpeedLevel":1,"BoatSizeLevel":1,"DockLevel":1,"docksLevel":"{102001,4};","IsModify":false})");
}

TEST_F(PortTest, SingleBoatsAvoidTheFarEndFromLengthFive) {
  // Level 2 mixes small (one space) and big (three spaces) boats.
  SetTable("OVBoatWeightConfig", R"([{"Level":1,"Models":[1,2],"Weight":[1,1]}])");
  // The weights must be in place before the port is built on them. Both models have weight 1, so
  // neither kind is favoured once both are allowed.
  Build(true, false);
  OVDock& dock = Dock();
  std::vector<std::vector<int>> created;
  kept += dock.StartCreatBoat.Add([&](const BoatPtr& b, int) {
    std::vector<int> ids;
    // The number of parking spaces tells the kind of boat: one for a small boat, three for a big
    // one. The numbers are copied because they are checked long after the boat was created.
    for (const auto& s : b->ParkingSpace) ids.push_back(s.ID);
    created.push_back(ids);
  });
  // Length 4: only single boats, whatever the weights.
  for (int t = 0; t < 200; ++t) Tick();
  ASSERT_FALSE(created.empty());
  for (const auto& ids : created) EXPECT_EQ(ids.size(), 1u);

  // Forgets the boats of length 4, so that the checks below see just those created after the dock
  // grew to 6.
  created.clear();
  dock.InitParkingSpace(6);
  std::set<std::size_t> sizes;
  for (int t = 0; t < 3000; ++t) Tick();
  for (const auto& ids : created) {
    sizes.insert(ids.size());
    if (ids.size() == 1) {
      // Small boats keep to the spaces numbered below 8, which leaves the higher ones free for big
      // boats.
      EXPECT_LT(ids[0], 8);
    }
  }
  // Both kinds must have turned up; otherwise the check on small boats would say nothing about a
  // mixed dock.
  EXPECT_TRUE(sizes.count(1) && sizes.count(3));
}

TEST_F(PortTest, LandingIsThreeTicksApartAndStartsByParkingSpace) {
  Build(true, false);
  OVDock& dock = Dock();
  std::vector<int> landingTicks;
  std::vector<float> starts;
  int tick = 0;
  kept += dock.OnStartCreatCustomerToPool.Add([&](const BoatPtr& boat, int, const CustomerPtr& c) {
    landingTicks.push_back(tick);
    // The event comes before the new visitor joins the queue, so back() is still the visitor
    // ahead. With an empty queue the start depends on the boat's first space, by whole division:
    // space 5 gives 7000 - 2 * 1000 = 5000. Otherwise the newcomer starts at least 250 behind the
    // last one, or the two would overlap.
    if (dock.queue.CurVolume() == 0) {
      EXPECT_EQ(c->CurTime, 7000.0f - static_cast<float>(boat->ParkingSpace[0].ID / 2) * 1000.0f);
    } else {
      EXPECT_LE(c->CurTime, dock.queue.Customers.back()->CurTime - 250.0f);
    }
    starts.push_back(c->CurTime);
  });
  for (tick = 1; tick <= 60; ++tick) Tick();
  // The first boat lies at its dock after 50 ticks; its 6 visitors land every 3 ticks.
  ASSERT_GE(landingTicks.size(), 3u);
  EXPECT_EQ(landingTicks[0], 50);
  for (std::size_t i = 1; i < landingTicks.size(); ++i) {
    // Three ticks is the least distance; a longer gap is allowed.
    EXPECT_GE(landingTicks[i] - landingTicks[i - 1], 3);
  }
}

// Six visitors at three ticks apart make five gaps, so 15 ticks lie between the first landing and
// the end of the boat's step.
TEST_F(PortTest, BoatOfSixNeedsFifteenMoreTicksToEmpty) {
  Build(true, false);
  OVDock& dock = Dock();
  int finishedAt = 0, firstAt = 0, tick = 0;
  kept += dock.OnStartCreatCustomerToPool.Add([&](const BoatPtr&, int, const CustomerPtr&) {
    if (firstAt == 0) firstAt = tick;
  });
  kept += dock.StartCreatBoat.Add([&](const BoatPtr& b, int) {
    // The finish event belongs to the boat, not to the dock, so it is connected as each boat is
    // created, until one has finished.
    if (finishedAt == 0)
      kept += b->OnFinishStep.Add([&](Orvane::OVBoat&, int spaces) {
        EXPECT_EQ(spaces, 1);
        finishedAt = tick;
      });
  });
  for (tick = 1; tick <= 100 && finishedAt == 0; ++tick) Tick();
  EXPECT_GE(finishedAt - firstAt, 15);
}

TEST_F(PortTest, BoothSellsAfterItsTimeAndIdlesWithNobodyThere) {
  Build(true, false);
  OVDock& dock = Dock();
  std::vector<std::string> amounts;
  kept += dock.OnCreatGold.Add([&](int id, const Orvane::BigNumber& amount, const CustomerPtr&) {
    EXPECT_EQ(id, 102001);
    amounts.push_back(Orvane::NumUtils::SimpleToNormalValue(amount));
  });
  // A negative value means that nobody has landed yet; it keeps the start of the first visitor
  // from being overwritten by later ones.
  float start = -1;
  kept += dock.OnStartCreatCustomerToPool.Add([&](const BoatPtr&, int, const CustomerPtr& c) {
    if (start < 0) start = c->CurTime;
  });
  for (int t = 0; t < 49; ++t) Tick();
  // With nobody at the booth its timer stands still. Had it run on, the first visitor would be
  // served too early.
  EXPECT_EQ(dock.checkTicketTicks, 0.0f);
  // The first visitor lands on tick 50 and walks from its start to 8000 at 100 units a tick
  // (its landing tick included); then the booth needs ten ticks of 100 units.
  int tick = 49;
  while (amounts.empty() && tick < 200) {
    Tick();
    ++tick;
  }
  // A start at 7000 gives 48 + 10 + 10 = 68: the walk takes ticks 50 to 59, and the booth's ten
  // ticks run from 59 to 68, as the tick of arrival counts for both.
  EXPECT_EQ(tick, 48 + static_cast<int>((8000 - start) / 100) + 10);
  EXPECT_EQ(amounts.front(), "10");
  EXPECT_EQ(Gold(), "510");
  // The visitor who has paid is passed on from the dock to first.
  EXPECT_EQ(first.customers.size(), 1u);
}

TEST_F(PortTest, DoublingBoostDoublesTheTicket) {
  Build(true, false);
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(Dock().CurTicketValue()), "10");
  // The ticket is worked out when it is asked for, so the boost shows without a new build.
  ad.DoubleAdEnable();
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(Dock().CurTicketValue()), "20");
}

TEST_F(PortTest, EqualGoldBuysNothingAndBoatSpeedChangesEveryDock) {
  Build(true, false);
  // A track step has to leave something over: with a price of 10, exactly 10 gold is refused, and
  // 11 buys the step and leaves 1.
  SetGold("{0,10}");
  port->UpgradePort(UPT::portBoatSpeedLevel);
  EXPECT_EQ(port->Record().BoatSpeedLevel, 1);
  SetGold("{0,11}");
  RecordingSink sink;
  port->UpgradePort(UPT::portBoatSpeedLevel);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"BoatSpeedLevelUp1"}));
  EXPECT_EQ(port->Record().BoatSpeedLevel, 2);
  EXPECT_TRUE(port->Record().IsModify());
  // The open dock takes over the new boat interval at once.
  EXPECT_EQ(Dock().creatBoatTick, 2000);
  EXPECT_EQ(Gold(), "1");
}

TEST_F(PortTest, DockLengthOpensTheSecondDockAtEightAndTheThirdKeepsGrowing) {
  // Thirty cheap levels, since the test makes 21 dock purchases and ends at level 22. The price of
  // 1 keeps gold from getting in the way.
  std::string rows = "[";
  for (int lv = 1; lv <= 30; ++lv) {
    rows +=
        std::string(lv > 1 ? "," : "") + R"({"Level":)" + std::to_string(lv) +
        R"(,"BoatSpeedLevel":"{0,1}","BoatSpeed":3000,"BoatSizeLevel":"{0,1}","BoatSize":1,"DockLevel":"{0,1}","DockLength":4})";
  }
  SetTable("OVPortConfig", rows + "]");
  Build(true, false);
  std::vector<bool> events;
  kept += port->UpgradeDockLevel.Add([&](bool opened) { events.push_back(opened); });
  SetGold("{tK,1}");
  EXPECT_EQ(port->NextDockID(), 102002);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(port->UpgradePort(UPT::portDockLevel).effect, Orvane::PurchaseEffect::DockLengthened);
  }
  EXPECT_EQ(Dock().DockLength(), 8);
  EXPECT_EQ(events, (std::vector<bool>{false, false, false, false}));
  RecordingSink sink;
  // The first dock is at its full length of 8, so the fifth purchase opens the next one instead of
  // lengthening it. That new dock starts at length 1.
  EXPECT_EQ(port->UpgradePort(UPT::portDockLevel).effect, Orvane::PurchaseEffect::DockOpened);
  // The fifth purchase takes the dock level from 1 to 6, and 6 is the number sent; the boat speed
  // event carries the level before the purchase. The opening is reported ahead of the level.
  EXPECT_EQ(sink.events, (std::vector<std::string>{"DockLock2", "DockLevelUp6"}));
  ASSERT_EQ(port->Docks().size(), 2u);
  EXPECT_EQ(Dock(0).DockLength(), 8);
  EXPECT_EQ(Dock(1).DockID(), 102002);
  EXPECT_EQ(Dock(1).DockLength(), 1);
  EXPECT_TRUE(events.back());
  EXPECT_EQ(port->NextDockID(), 102003);
  // Seven purchases bring the second dock from 1 to 8, and the eighth opens the third.
  for (int i = 0; i < 8; ++i) port->UpgradePort(UPT::portDockLevel);
  ASSERT_EQ(port->Docks().size(), 3u);
  // The last dock has no next one: it keeps lengthening.
  EXPECT_EQ(port->NextDockID(), 0);
  EXPECT_EQ(Dock(2).DockLength(), 1);
  // Eight more take the third dock from 1 to 9, past the length at which the other two stopped.
  for (int i = 0; i < 8; ++i) port->UpgradePort(UPT::portDockLevel);
  EXPECT_EQ(Dock(2).DockLength(), 9);
  EXPECT_EQ(port->Record().PortCounter, 3);
  EXPECT_EQ(port->Record().docksLevel, "{102001,8};102002,8};102003,9};");
}

TEST_F(PortTest, RebuildRaisesTheBoothPastItsCap) {
  Build(true, false);
  OVDock& dock = Dock();
  EXPECT_EQ(dock.upgradePoints[UPT::dockTicketLevel].MaxLevel(), 5);
  // Writes the levels straight into the record and saves them, so that the second Build has to
  // load a dock that already stands on its rebuild point.
  dock.Record().BoothSpeedLevel = 6;
  dock.Record().TicketLevel = 5;
  dock.Record().SaveData();
  // Booth levels 10 on need one rebuild: the cap is 9. The ticket track stops at its rebuild
  // point 5, also when the dock is loaded standing on it.
  Build(true, false);
  OVDock& fresh = Dock();
  EXPECT_EQ(fresh.upgradePoints[UPT::dockBoothSpeedLevel].MaxLevel(), 9);
  EXPECT_TRUE(fresh.upgradePoints[UPT::dockTicketLevel].IsMaxLevel());
  // Asks about a given ticket level: 4 is not a rebuild point, 5 is.
  EXPECT_FALSE(fresh.CurIsReDockTicket(4));
  EXPECT_TRUE(fresh.CurIsReDockTicket(5));
  int rebuilt = 0;
  kept += fresh.RebuildDockTicket.Add([&] { ++rebuilt; });
  RecordingSink sink;
  // Due, but the player's level is below the rebuild's need of 2: refused, nothing changes.
  EXPECT_EQ(fresh.QuoteRebuild().refusal, Orvane::PurchaseRefusal::LevelTooLow);
  EXPECT_EQ(fresh.UnLockDockTicket().refusal, Orvane::PurchaseRefusal::LevelTooLow);
  EXPECT_EQ(fresh.Record().RebuildTimes, 0);
  EXPECT_EQ(rebuilt, 0);
  // The missing condition was the player's level; nothing else changes between the refusal and the
  // purchase.
  data->UserGameData().Level = 2;
  ASSERT_TRUE(fresh.QuoteRebuild().Affordable());
  EXPECT_EQ(fresh.UnLockDockTicket().effect, Orvane::PurchaseEffect::Rebuilt);
  EXPECT_EQ(sink.events, (std::vector<std::string>{"RebuildTimes1020011"}));
  // The rebuild lifts the booth from 6 straight to 10, the first level beyond its old cap of 9,
  // and the ticket from 5 to 6. Without the step to 6 the dock would still stand on its rebuild
  // point.
  EXPECT_EQ(fresh.Record().BoothSpeedLevel, 10);
  EXPECT_EQ(fresh.Record().RebuildTimes, 1);
  EXPECT_EQ(fresh.Record().TicketLevel, 6);
  EXPECT_EQ(fresh.upgradePoints[UPT::dockBoothSpeedLevel].CurrentLevel(), 10);
  EXPECT_EQ(fresh.upgradePoints[UPT::dockBoothSpeedLevel].MaxLevel(), 12);
  EXPECT_EQ(fresh.upgradePoints[UPT::dockTicketLevel].MaxLevel(), 12);
  EXPECT_EQ(rebuilt, 1);
  // With the ticket at 6 no rebuild is due, so a second one straight away is refused.
  EXPECT_EQ(fresh.QuoteRebuild().refusal, Orvane::PurchaseRefusal::NotDue);
}

TEST_F(PortTest, SavedLevelsAndCountersOutsideTheTablesAreClampedWithOneLineEach) {
  store->Set("OVPortData103001",
             R"({"PortID":103001,"PortCounter":9,"BoatSpeedLevel":7,"BoatSizeLevel":0,)"
             R"("DockLevel":2,"docksLevel":"{102001,4};"})");
  store->Set("OVDockData102001",
             R"({"DockID":102001,"BoothSpeedLevel":-3,"TicketLevel":500,"RebuildTimes":0})");
  // Listens before Build, because the records are checked while they are loaded.
  engine::LogCapture log;
  Build(true, false);
  const Orvane::OVPortData& record = data->PortManagerData();
  EXPECT_EQ(record.PortCounter, 3);
  EXPECT_EQ(record.BoatSpeedLevel, 3);
  EXPECT_EQ(record.BoatSizeLevel, 1);
  // 2 lies within the table and is kept; a bad neighbour in the same record does not reset it.
  EXPECT_EQ(record.DockLevel, 2);
  const Orvane::OVDockData& dock = data->GetDockData(102001);
  EXPECT_EQ(dock.BoothSpeedLevel, 1);
  // The ticket falls to the cap of its track without a rebuild, so a damaged save cannot skip the
  // rebuild.
  EXPECT_EQ(dock.TicketLevel,
            static_cast<int>(Dock().upgradePoints.at(UPT::dockTicketLevel).MaxLevel()));
  // Three values in the port's record and two in the dock's, with one line each.
  EXPECT_EQ(log.Count("is outside"), 5u);
  EXPECT_TRUE(log.Contains(
      "saved record OVPortData103001: BoatSpeedLevel 7 is outside 1..3; clamped to 3"));
  // The clamped values are what is saved.
  EXPECT_EQ(engine::Json::parse(*store->Get("OVPortData103001"))["BoatSpeedLevel"], 3);
}

}  // namespace
}  // namespace economy_test
