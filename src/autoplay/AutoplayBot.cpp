/*
 * Plays the economy through Shop quotes and purchases and picks gold purchases with a rough
 * gold-per-second model. Act is the entry point and runs its steps in a fixed order, ending with
 * repeated calls of BuyBest. For each of those calls Candidates models the current state, applies
 * one upgrade at a time to a copy and takes the difference in income as the gain. BuyBest then
 * ranks the candidates by waiting time plus payback time. The steps share videos_, which counts
 * watched videos until the caller collects them, and lastAdAt_, which spaces out the requested
 * advertisements.
 */
#include "autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/NumUtils.h"

namespace Orvane {

namespace {

using UPT = OVGameConfig::UpgradePointType;
using RT = OVGameConfig::RewardType;

// Gold-per-second figures of a simplified flow model: docks pass on what their boats bring and
// their booths can sell; every visitor reaches every park, and a park serves what its ride can
// carry.
struct DockModel {
  double interval = 1;  // seconds between boats
  double seats = 1;     // expected visitors per boat
  double spaces = 1;    // expected parking spaces per boat
  int length = 1;
  double boothSeconds = 1;  // per visitor
  double ticket = 0;
};

struct ParkModel {
  double cycleSeconds = 1;
  double speed = 1;  // factor on boarding and riding
  int seats = 1;
  double ticket = 0;
};

struct Model {
  std::vector<DockModel> docks;
  std::vector<ParkModel> parks;

  // Visitors per second through one dock, set by the tightest of boat supply, landing and booth.
  // With 10 seats, a 4 s interval, one space, length 1 and 0.5 s at the booth, a boat holds its
  // space for 8 s, so both boat limits are 0.25 a second. That brings 2.5 visitors a second, and
  // the booth cuts it to 2.
  double Visitors(const DockModel& d) const {
    // A boat holds its spaces while it sails in (5 s) and unloads (0.3 s a visitor).
    const double hold = 5.0 + 0.3 * d.seats;
    const double boatsBySpace = 2.0 * d.length / (hold * std::max(1.0, d.spaces));
    const double boats = std::min(1.0 / d.interval, boatsBySpace);
    // One visitor steps ashore every 3 ticks.
    const double arrivals = std::min(boats * d.seats, 10.0 / 3.0);
    return std::min(arrivals, 1.0 / d.boothSeconds);
  }
  // Riders per second when the ride runs full. With 20 seats, a 30 s cycle and speed 1 a round
  // takes 30 + 4 + 0.3 s, which gives about 0.58 riders a second.
  double Capacity(const ParkModel& p) const {
    // Boarding and leaving take 2 ticks a rider at the ride's speed, plus a short wait.
    return p.seats / (p.cycleSeconds + 0.2 * p.seats / p.speed + 0.3);
  }
  // The flow of the docks has to be summed before the parks are visited, because each park is
  // limited by the total flow and not by that of one dock.
  double Income() const {
    double flow = 0, income = 0;
    for (const DockModel& d : docks) {
      const double v = Visitors(d);
      flow += v;
      income += v * d.ticket;
    }
    for (const ParkModel& p : parks) income += std::min(flow, Capacity(p)) * p.ticket;
    return income;
  }
};

// Clamps the level to the table, so callers may ask for level + 1 at the top and get the last
// entry again: in a list of 5, level 7 reads index 4. The list must not be empty.
template <typename T>
const T& At(const std::vector<T>& list, int level) {
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

double Amount(const std::string& text) { return ToDouble(NumUtils::Parse(text)); }

// Weighted mean of seats and spaces over the boat models that fit the dock. Weights 3 and 1 on
// boats of 4 and 8 seats give 20 / 4 = 5 seats.
void BoatExpectation(int sizeLevel, int length, double& seats, double& spaces) {
  const OVBoatConfigs& models = OVGameConfig::GetOVBoatConfigs();
  const OVBoatWeightConfig& row = OVGameConfig::GetOVBoatWeightConfig(sizeLevel);
  // A dock shorter than 5 takes only boats that need a single space; from 5 on its whole length
  // counts. Length 4 therefore gives room 1, and length 5 gives room 5.
  const int room = length < 5 ? 1 : length;
  double w = 0, s = 0, p = 0;
  for (std::size_t i = 0; i < row.Models.size() && i < row.Weight.size(); ++i) {
    const OVBoatConfig* m = models.Find(row.Models[i]);
    if (m == nullptr || m->NeedParkingSpace > room) continue;
    w += row.Weight[i];
    s += row.Weight[i] * m->MaxSeat;
    p += row.Weight[i] * m->NeedParkingSpace;
  }
  // No boat with a weight fits, so there is nothing to average and dividing by w would fail. The
  // first model of the row stands in, which requires that the row names at least one.
  if (w <= 0) {
    const OVBoatConfig* m = models.Find(row.Models.front());
    seats = m ? m->MaxSeat : 1;
    spaces = m ? m->NeedParkingSpace : 1;
    return;
  }
  seats = s / w;
  spaces = p / w;
}

// Boat speed and size are levels of the port and so the same for all docks, while booth and ticket
// levels belong to the single dock. The length must be set before BoatExpectation, which uses it
// to decide which boats fit.
DockModel ModelOf(OVDock& dock, OVPortManager& port) {
  DockModel d;
  const OVDockLevels& lv = dock.Levels();
  const OVPortData& rec = port.Record();
  d.interval = At(OVGameConfig::GetOVPorkLevelConfig().BoatSpeed, rec.BoatSpeedLevel) / 1000.0;
  d.length = dock.DockLength();
  BoatExpectation(rec.BoatSizeLevel, d.length, d.seats, d.spaces);
  const double speed = port.Managers().TotalSpeedBuff * port.Decorations().TotalPlaySpeedBuff;
  // The table holds milliseconds, and a higher speed factor shortens the time: 2000 ms at a factor
  // of 1.25 becomes 1.6 s.
  d.boothSeconds = At(lv.BoothSpeed, dock.Record().BoothSpeedLevel) / 1000.0 / speed;
  d.ticket = Amount(At(lv.TicketPrice, dock.Record().TicketLevel)) * port.Managers().TotalEarnBuff *
             port.Decorations().TotalEarnBuff;
  return d;
}

ParkModel ModelOf(OVPark& park) {
  ParkModel p;
  p.speed = park.Managers().TotalSpeedBuff * park.Decorations().TotalPlaySpeedBuff;
  p.cycleSeconds = park.GetPlayMaxTime() / 1000.0 / p.speed;
  p.seats = park.GetSeatVolume();
  const OVParkLevels& lv = park.Levels();
  // Besides the earning factors, the seat level adds a percentage to the ticket: an Add of 20
  // multiplies it by 1.2. The seat upgrade in Candidates has to take this factor out again.
  p.ticket = Amount(At(lv.TicketPrice, park.Record().TicketLevel)) * park.Managers().TotalEarnBuff *
             park.Decorations().TotalEarnBuff * (1.0 + At(lv.Add, park.Record().SeatLevel) * 0.01);
  return p;
}

}  // namespace

// The world is kept by reference and has to outlive the bot.
AutoplayBot::AutoplayBot(EconomyWorld& world, bool withAds, Listener listener)
    : world_(world), withAds_(withAds), listener_(std::move(listener)) {}

void AutoplayBot::Act(double gameSeconds) {
  if (withAds_) Ads(gameSeconds);
  LevelUp();
  // A rebuild is paid for with a video: a player who watches none never rebuilds.
  if (withAds_) Rebuild();
  NextPark();
  // BuyBest works everything out anew after each purchase, since levels, prices and gold have
  // changed. It returns false when nothing is worth buying now, and the limit of 100 bounds a
  // single call.
  for (int i = 0; i < 100 && BuyBest(); ++i) {
  }
}

// Quotes again after each level, so one call can gain several levels when there is enough for
// them.
void AutoplayBot::LevelUp() {
  Purchases shop = world_.economy.Shop();
  while (shop.QuoteLevelUp().Affordable()) {
    // The level-up window triples the reward for a watched advertisement.
    shop.TryLevelUp(withAds_ ? 3.0f : 1.0f);
    if (withAds_) ++videos_;
    Milestone("level " + std::to_string(world_.economy.Data().UserGameData().Level));
    if (shop.TryUnlockNextPark().Bought()) {
      Milestone("park " + std::to_string(world_.economy.Parks().NextParkID()) + " unlocked");
    }
  }
}

void AutoplayBot::NextPark() {
  Purchases shop = world_.economy.Shop();
  // Read once at the start, so that all milestones of this call name the same park even if opening
  // it moves NextParkID on. 0 means there is no further park.
  const int next = world_.economy.Parks().NextParkID();
  if (next == 0) return;
  const std::string park = "park " + std::to_string(next);
  if (shop.TryUnlockNextPark().Bought()) Milestone(park + " unlocked");
  if (shop.TryBuildNextPark().Bought()) Milestone(park + " building");
  // The end of building is noticed only through the quote for opening, so the built and opened
  // milestones are reported in the same call.
  if (shop.QuoteOpenNextPark().Affordable()) {
    Milestone(park + " built");
    shop.TryOpenNextPark();
    Milestone(park + " opened");
  }
}

// The shop decides which docks may be rebuilt. Only a rebuild that went through counts as a video
// and is reported.
void AutoplayBot::Rebuild() {
  Purchases shop = world_.economy.Shop();
  for (OVDock* dock : world_.economy.Port().Docks()) {
    if (shop.TryRebuild(dock->DockID()).Bought()) {
      ++videos_;
      Milestone("dock " + std::to_string(dock->DockID()) + " rebuild " +
                std::to_string(dock->Record().RebuildTimes));
    }
  }
}

void AutoplayBot::Milestone(const std::string& name) {
  // Both callbacks are optional, and calling an empty std::function would throw.
  if (listener_.milestone) listener_.milestone(name);
}

// Offers already on display are taken at once and without a limit of their own. Only the
// advertisements further down share the 30 second spacing, and lastAdAt_ starts far in the past so
// that the first of them needs no wait.
void AutoplayBot::Ads(double gameSeconds) {
  OVAd& ad = world_.economy.Ad();
  if (ad.HasDoubleOffer()) {
    ad.DoubleAdEnable();
    ++videos_;
  }
  if (ad.isShow) {
    ad.RightAdEnable(ad.adTypes[static_cast<std::size_t>(ad.curRightAd)]);
    ++videos_;
  }
  if (ad.ISShowFlutter) {
    ++videos_;
    const auto& rewards = OVGameConfig::GetOVManagerConfig().GoldReward;
    BigNumber amount = NumUtils::Parse(At(rewards, world_.economy.Data().UserGameData().Level));
    ad.GetFultterGoldReward(amount);
    world_.economy.Data().UserGameData().AddGold(amount);
    ad.FultterAdEnable();
  }
  // Advertisements the player asks for (build skips, managers) take their time: one at most
  // every 30 seconds.
  if (gameSeconds - lastAdAt_ < 30.0) return;
  // A build skip goes before any manager, and taking it ends the call, so the two never share one
  // slot.
  Purchases shop = world_.economy.Shop();
  if (shop.QuoteSkipBuild().Affordable()) {
    shop.TrySkipBuild();
    ++videos_;
    lastAdAt_ = gameSeconds;
    return;
  }
  // The port stands first in the list, so its managers are served before those of the parks.
  std::vector<std::pair<int, OVManager*>> sets{
      {OVGameConfig::DefaultPortID, &world_.economy.Port().Managers()}};
  for (OVPark* park : world_.economy.Parks().Parks()) {
    sets.emplace_back(park->ParkID(), &park->Managers());
  }
  for (const auto& [place, m] : sets) {
    for (const OVManagerConfig& row : m->Config()) {
      // Managers with UpgradeType 0 are hired for gold and are handled in Candidates.
      if (row.UpgradeType == 0) continue;
      // A manager needs a video when it has no level yet or when its buff time has run out.
      if (m->Level(row.ID) <= 0 || !m->IsBuffTime(row.ID)) {
        if (shop.TryManagerAd(place, row.ID).Bought()) ++videos_;
        // The slot is used up even when the shop refuses, so the next attempt comes 30 seconds
        // later and not at the next look.
        lastAdAt_ = gameSeconds;
        return;
      }
    }
  }
}

// Built from the current records on each call, so purchases just made are already included.
double AutoplayBot::EstimatedIncome() const {
  Model model;
  for (OVDock* dock : world_.economy.Port().Docks())
    model.docks.push_back(ModelOf(*dock, world_.economy.Port()));
  for (OVPark* park : world_.economy.Parks().Parks()) model.parks.push_back(ModelOf(*park));
  return model.Income();
}

// Collects gold purchases that are possible now or lack only gold, each with its price, its
// estimated gain per second and a closure that carries it out. The closures refer to the economy
// and hold ids and types by value, so they stay usable after this method has returned. Nothing is
// bought here; trial changes touch only copies of the model.
std::vector<AutoplayBot::Candidate> AutoplayBot::Candidates() const {
  OVPortManager& port = world_.economy.Port();
  Model base;
  for (OVDock* dock : port.Docks()) base.docks.push_back(ModelOf(*dock, port));
  for (OVPark* park : world_.economy.Parks().Parks()) base.parks.push_back(ModelOf(*park));
  const double income = base.Income();
  double flow = 0;
  for (const DockModel& d : base.docks) flow += base.Visitors(d);

  std::vector<Candidate> out;
  // A purchase the bot may wait for: possible now, or once there is gold enough.
  auto waitable = [](const PurchaseQuote& q) {
    return q.Affordable() || q.refusal == PurchaseRefusal::NotEnoughGold;
  };
  // The gain is an argument and so is computed before the quote can be turned down. Trial changes
  // therefore also run for upgrades at their top level, where At repeats the last entry.
  auto offer = [&](const PurchaseQuote& q, double gain, std::function<PurchaseOutcome()> buy,
                   std::string name) {
    if (!waitable(q)) return;
    Candidate c;
    c.cost = ToDouble(q.cost);
    c.gain = gain;
    c.affordable = q.Affordable();
    c.buy = std::move(buy);
    c.name = std::move(name);
    out.push_back(std::move(c));
  };
  Economy& economy = world_.economy;
  auto port_ = [&economy](UPT t) { return [&economy, t] { return economy.Shop().TryPort(t); }; };
  // Gain of one change in gold per second: if the base earns 100 and the changed copy 112, the
  // result is 12. The base stays untouched, so candidates do not influence each other.
  auto with = [&](const std::function<void(Model&)>& change) {
    Model m = base;
    change(m);
    return m.Income() - income;
  };

  const OVPorkLevels& portLv = OVGameConfig::GetOVPorkLevelConfig();
  OVPortData& prec = port.Record();
  offer(economy.Shop().QuotePort(UPT::portBoatSpeedLevel), with([&](Model& m) {
          for (DockModel& d : m.docks)
            d.interval = At(portLv.BoatSpeed, prec.BoatSpeedLevel + 1) / 1000.0;
        }),
        port_(UPT::portBoatSpeedLevel), "boat speed");
  // The row for the next size is fetched by level without the clamping of At, so the top level has
  // to be excluded before the trial change runs.
  if (!port.upgradePoints[UPT::portBoatSizeLevel].IsMaxLevel()) {
    offer(economy.Shop().QuotePort(UPT::portBoatSizeLevel), with([&](Model& m) {
            for (DockModel& d : m.docks)
              BoatExpectation(prec.BoatSizeLevel + 1, d.length, d.seats, d.spaces);
          }),
          port_(UPT::portBoatSizeLevel), "boat size");
  }
  // The dock track: a step lengthens the newest dock (room for more and bigger boats) until it
  // reaches full length; the step after that opens the next dock. Until then each step is also
  // judged by the whole way to the next dock: the total price against the new dock's income.
  GoldUpgradePoint& dockPoint = port.upgradePoints[UPT::portDockLevel];
  // PortCounter minus one is the index of the newest dock in base.docks, which was filled in the
  // order of port.Docks().
  const int newest = prec.PortCounter - 1;
  const int newestLength = base.docks[static_cast<std::size_t>(newest)].length;
  const int nextDock = port.NextDockID();
  const bool canOpen = nextDock != 0;
  // Starts from a copy of the newest dock to keep the boat interval shared by the port, then
  // replaces everything that belongs to the dock with the values of length 1 and level 1.
  auto openNext = [&](Model& m) {
    const int id = nextDock;
    const OVDockLevels& lv = OVGameConfig::GetOVDockLevelConfig(id);
    DockModel d = m.docks[static_cast<std::size_t>(newest)];
    d.length = 1;
    BoatExpectation(prec.BoatSizeLevel, 1, d.seats, d.spaces);
    const double speed = port.Managers().TotalSpeedBuff * port.Decorations().TotalPlaySpeedBuff;
    d.boothSeconds = At(lv.BoothSpeed, 1) / 1000.0 / speed;
    d.ticket = Amount(At(lv.TicketPrice, 1)) * port.Managers().TotalEarnBuff *
               port.Decorations().TotalEarnBuff;
    m.docks.push_back(d);
  };
  if (const PurchaseQuote q = economy.Shop().QuotePort(UPT::portDockLevel); waitable(q)) {
    Candidate c;
    c.cost = ToDouble(q.cost);
    c.affordable = q.Affordable();
    c.buy = port_(UPT::portDockLevel);
    c.name = "dock length";
    if (newestLength < OVGameConfig::DOCKMAXPARKINGSPACE || !canOpen) {
      c.gain = with([&](Model& m) {
        DockModel& last = m.docks[static_cast<std::size_t>(newest)];
        last.length += 1;
        BoatExpectation(prec.BoatSizeLevel, last.length, last.seats, last.spaces);
      });
      if (canOpen) {
        // The remaining lengthenings plus the step that opens the dock. With a full length of 6
        // and a newest dock of 4 that makes 3 steps.
        const int steps = OVGameConfig::DOCKMAXPARKINGSPACE - newestLength + 1;
        // If this step costs 100, the whole way 400, and the new dock would earn 20 a second, the
        // step is credited with 20 * 100 / 400 = 5. Its payback is then 20 s, the same as 400 / 20
        // for the whole way.
        double total = 0;
        for (int k = 0; k < steps && dockPoint.CurrentLevel() + k <= dockPoint.MaxLevel(); ++k) {
          total += ToDouble(dockPoint.bigNumber(dockPoint.CurrentLevel() + k));
        }
        // Scaled to this step's price, the way to the next dock pays back at its whole rate.
        if (total > 0) c.gain = std::max(c.gain, with(openNext) * c.cost / total);
      }
    } else {
      c.gain = with(openNext);
    }
    out.push_back(std::move(c));
  }

  // The index i serves both port.Docks() and the docks of the model, so the two must keep the same
  // order.
  for (std::size_t i = 0; i < port.Docks().size(); ++i) {
    OVDock& dock = *port.Docks()[i];
    const OVDockLevels& lv = dock.Levels();
    const double speed = port.Managers().TotalSpeedBuff * port.Decorations().TotalPlaySpeedBuff;
    const double earn = port.Managers().TotalEarnBuff * port.Decorations().TotalEarnBuff;
    const int dockID = dock.DockID();
    auto buyDock = [&economy, dockID](UPT t) {
      return [&economy, dockID, t] { return economy.Shop().TryDock(dockID, t); };
    };
    offer(economy.Shop().QuoteDock(dockID, UPT::dockBoothSpeedLevel), with([&](Model& m) {
            m.docks[i].boothSeconds =
                At(lv.BoothSpeed, dock.Record().BoothSpeedLevel + 1) / 1000.0 / speed;
          }),
          buyDock(UPT::dockBoothSpeedLevel), "booth");
    offer(economy.Shop().QuoteDock(dockID, UPT::dockTicketLevel), with([&](Model& m) {
            m.docks[i].ticket = Amount(At(lv.TicketPrice, dock.Record().TicketLevel + 1)) * earn;
          }),
          buyDock(UPT::dockTicketLevel), "dock ticket");
  }

  const std::vector<OVPark*>& parks = world_.economy.Parks().Parks();
  for (std::size_t i = 0; i < parks.size(); ++i) {
    OVPark& park = *parks[i];
    const int id = park.ParkID();
    const OVParkLevels& lv = park.Levels();
    const OVParkData& rec = park.Record();
    const ParkModel& p = base.parks[i];
    const double served = std::min(flow, base.Capacity(p));
    // Queue, tower and walking upgrades help only while visitors find a full queue although the
    // ride could take them; their share is measured.
    const EconomyWorld::ParkFlow& f = world_.Flow(id);
    // Share of departures that skipped the ride; before the first departure it is 0, which also
    // avoids a division by zero.
    const double skipShare =
        f.departures > 0 ? static_cast<double>(f.Skips()) / static_cast<double>(f.departures) : 0;
    // Half the income from skipped visitors the ride still has capacity for. With a flow of 2, a
    // skip share of 0.25, a capacity of 3 and a ticket of 10 this is 0.5 * 10 * 0.5 = 2.5 gold a
    // second. A ride whose capacity does not exceed the flow yields 0.
    const double roomGain =
        std::min(skipShare * flow, std::max(0.0, base.Capacity(p) - served)) * p.ticket * 0.5;
    const double earnNow = park.Managers().TotalEarnBuff * park.Decorations().TotalEarnBuff;
    auto buy = [&economy, id](UPT t) {
      return [&economy, id, t] { return economy.Shop().TryPark(id, t); };
    };
    offer(economy.Shop().QuotePark(id, UPT::parkTicketLevel), with([&](Model& m) {
            m.parks[i].ticket = Amount(At(lv.TicketPrice, rec.TicketLevel + 1)) * earnNow *
                                (1.0 + At(lv.Add, rec.SeatLevel) * 0.01);
          }),
          buy(UPT::parkTicketLevel), "park ticket");
    offer(economy.Shop().QuotePark(id, UPT::parkSpeedLevel), with([&](Model& m) {
            // The speed level is a percentage on top of 100, and p.speed holds the buffs of
            // managers and decorations. A play time of 30000 ms with a level value of 50 gives 20
            // s, and a buff of 1.25 brings it to 16 s.
            m.parks[i].cycleSeconds = At(park.Base().PlayTime, park.ParkSenceIndex()) /
                                      ((At(lv.Speed, rec.SpeedLevel + 1) + 100) * 0.01) / 1000.0 /
                                      p.speed;
          }),
          buy(UPT::parkSpeedLevel), "ride speed");
    // A seat level changes three things at once: the number of seats, the ticket bonus and,
    // through the park's stage, the play time. Leaving one out would misjudge the gain.
    offer(economy.Shop().QuotePark(id, UPT::parkSeatLevel), with([&](Model& m) {
            ParkModel& q = m.parks[i];
            q.seats = At(lv.SeatCount, rec.SeatLevel + 1);
            // Takes the old seat bonus out before applying the new one: 120 with a bonus of 20 is
            // 100 without it, and 130 with a bonus of 30.
            q.ticket = p.ticket / (1.0 + At(lv.Add, rec.SeatLevel) * 0.01) *
                       (1.0 + At(lv.Add, rec.SeatLevel + 1) * 0.01);
            const int stage = At(lv.ParkStep, rec.SeatLevel + 1);
            q.cycleSeconds = At(park.Base().PlayTime, stage) /
                             ((At(lv.Speed, rec.SpeedLevel) + 100) * 0.01) / 1000.0 / p.speed;
          }),
          buy(UPT::parkSeatLevel), "seats");
    // The model has no term for walking, tower or queue, so their gain is estimated from roomGain.
    // The small share of the park's income keeps them above zero, and thus eligible, when no
    // visitor skips.
    offer(economy.Shop().QuotePark(id, UPT::parkFrequencyLevel),
          roomGain * 0.5 + served * p.ticket * 0.002, buy(UPT::parkFrequencyLevel), "walking");
    offer(economy.Shop().QuotePark(id, UPT::parkTowerVolumeLevel),
          roomGain + served * p.ticket * 0.001, buy(UPT::parkTowerVolumeLevel), "tower");
    offer(economy.Shop().QuotePark(id, UPT::parkQueueVolumeLevel),
          roomGain + served * p.ticket * 0.001, buy(UPT::parkQueueVolumeLevel), "queue");
  }

  // Decorations and gold managers of every place: index 0 is the port, then the parks.
  struct Place {
    int id;
    OVManager* managers;
    OVDecoration* decorations;
    int park;  // index into the parks, -1 for the port
  };
  std::vector<Place> places{
      {OVGameConfig::DefaultPortID, &port.Managers(), &port.Decorations(), -1}};
  for (std::size_t i = 0; i < parks.size(); ++i) {
    places.push_back(
        {parks[i]->ParkID(), &parks[i]->Managers(), &parks[i]->Decorations(), static_cast<int>(i)});
  }
  auto scaleEarn = [&](const Place& pl, double factor) {
    return with([&](Model& m) {
      if (pl.park < 0) {
        for (DockModel& d : m.docks) d.ticket *= factor;
      } else {
        m.parks[static_cast<std::size_t>(pl.park)].ticket *= factor;
      }
    });
  };
  auto scaleSpeed = [&](const Place& pl, double factor) {
    return with([&](Model& m) {
      if (pl.park < 0) {
        for (DockModel& d : m.docks) d.boothSeconds /= factor;
      } else {
        // The cycle time already contains the speed, while boarding uses the speed separately in
        // Capacity. Both fields have to change together.
        ParkModel& q = m.parks[static_cast<std::size_t>(pl.park)];
        q.cycleSeconds /= factor;
        q.speed *= factor;
      }
    });
  };
  auto placeIncome = [&](const Place& pl) {
    if (pl.park < 0) {
      double s = 0;
      for (const DockModel& d : base.docks) s += base.Visitors(d) * d.ticket;
      return s;
    }
    const ParkModel& q = base.parks[static_cast<std::size_t>(pl.park)];
    return std::min(flow, base.Capacity(q)) * q.ticket;
  };
  for (const Place& pl : places) {
    OVDecoration& deco = *pl.decorations;
    for (auto& [type, pt] : deco.upgradePoints) {
      const OVDecorationConfig* row = deco.Config().Find(type);
      // At the top level there is no next step to value, so the decoration is left out.
      if (row == nullptr || pt.IsMaxLevel()) continue;
      const int level = pt.CurrentLevel();
      // Difference between two percentages as a fraction: from 10 to 15 gives 0.05.
      const double step = (At(row->RewardNum, level + 1) - At(row->RewardNum, level)) * 0.01;
      double gain = 0;
      switch (static_cast<RT>(row->RewardType)) {
        case RT::ticketValue:
          // Buffs are added up within the total, so the ticket grows by the ratio of the new total
          // to the old: from 1.25 to 1.30 is a factor of 1.04.
          gain = scaleEarn(pl, (deco.TotalEarnBuff + step) / deco.TotalEarnBuff);
          break;
        case RT::speed:
          gain = scaleSpeed(pl, (deco.TotalPlaySpeedBuff + step) / deco.TotalPlaySpeedBuff);
          break;
        case RT::frequency:
          // Visitor frequency is not part of the model, so a fixed share of the place's income
          // stands for it. An income of 200 and a step of 0.05 give 0.5 gold a second.
          gain = placeIncome(pl) * step * 0.05;
          break;
        case RT::queueVolume:
          // Each percentage point counts as 0.2 percent of the place's income: 200 with a step of
          // 0.05 gives 2 gold a second.
          gain = placeIncome(pl) * 0.002 * step * 100;
          break;
      }
      // Copied because the purchase runs after this loop and its list of places are gone.
      const int place = pl.id;
      const auto t = type;
      offer(
          economy.Shop().QuoteDecoration(place, t), gain,
          [&economy, place, t] { return economy.Shop().TryDecoration(place, t); }, "decoration");
    }
    OVManager& mgr = *pl.managers;
    for (const OVManagerConfig& row : mgr.Config()) {
      // Only managers for gold that are not hired yet. The gain is read from entry 1 of BuffNum,
      // so shorter lists are skipped.
      if (row.UpgradeType != 0 || mgr.Level(row.ID) > 0 || row.BuffNum.size() < 2) continue;
      const double v = row.BuffNum[1] * 0.01;
      double gain = 0;
      switch (static_cast<BuffType>(row.BuffType)) {
        case BuffType::tickValue:
          gain = scaleEarn(pl, (mgr.TotalEarnBuff + v) / mgr.TotalEarnBuff);
          break;
        case BuffType::speedUp:
          gain = scaleSpeed(pl, (mgr.TotalSpeedBuff + v) / mgr.TotalSpeedBuff);
          break;
        case BuffType::cashReduce:
          // Cheaper upgrades save about that share of what is spent, which is what is earned.
          gain = income * v;
          break;
      }
      const int place = pl.id;
      const int mid = row.ID;
      offer(
          economy.Shop().QuoteHire(place, mid), gain,
          [&economy, place, mid] { return economy.Shop().TryHire(place, mid); }, "manager");
    }
  }
  return out;
}

bool AutoplayBot::BuyBest() {
  std::vector<Candidate> candidates = Candidates();
  const double gold = ToDouble(world_.economy.Data().UserGameData().GetGold());
  // The floor keeps the divisions below defined when nothing is earned yet; waiting times then
  // simply become huge.
  const double income = std::max(EstimatedIncome(), 1e-9);
  // While the next park waits for its building gold (which is held, not spent), save for it
  // when it is a few minutes away; further away, buy only what pays back before then.
  OVManagerData& rec = world_.economy.Parks().Record();
  const int next = world_.economy.Parks().NextParkID();
  double reserve = 0;
  double paybackLimit = std::numeric_limits<double>::infinity();
  if (next != 0 && rec.UnLock && !rec.NextParkMaking && !rec.NextParkComplete) {
    // With 10000 needed, 4000 in hand and an income of 20 the park is 300 s away, so the whole
    // 10000 is reserved. At an income of 10 it is 600 s away; nothing is reserved then, but a
    // purchase must pay back within those 600 s.
    const double need = Amount(OVGameConfig::GetParkConfig(next).UnlockGold);
    const double eta = (need - gold) / income;
    if (eta < 8.0 * 60.0) {
      reserve = need;
    } else {
      paybackLimit = eta;
    }
  }
  // Points into candidates, which must not change until the purchase is done.
  const Candidate* best = nullptr;
  double bestScore = std::numeric_limits<double>::infinity();
  double bestWait = 0;
  for (const Candidate& c : candidates) {
    // The test of the gain has to come first, because it guards the division.
    if (c.gain <= 0 || c.cost / c.gain > paybackLimit) continue;
    // Seconds until the price can be paid on top of the reserve. A price of 500 with 200 in hand
    // and an income of 10 means 30 s; with a gain of 5 the payback adds 100 s, for a score of 130.
    const double wait = std::max(0.0, (c.cost + reserve - gold) / income);
    const double score = wait + c.cost / c.gain;
    if (score < bestScore) {
      bestScore = score;
      bestWait = wait;
      best = &c;
    }
  }
  if (best == nullptr) return false;
  if (!best->affordable || gold - best->cost <= reserve) {
    // While saving for the best, take what pays for itself before that is affordable anyway, or
    // within ten minutes.
    const Candidate* filler = nullptr;
    // The limit drops to the payback of each match, so the fastest one wins. A wait of 900 s
    // admits paybacks below 900 s, while a wait of 120 s still admits those below 600 s.
    double fillerPayback = std::max(bestWait, 600.0);
    for (const Candidate& c : candidates) {
      if (c.gain <= 0 || !c.affordable || gold - c.cost <= reserve) continue;
      const double payback = c.cost / c.gain;
      if (payback < fillerPayback) {
        fillerPayback = payback;
        filler = &c;
      }
    }
    if (filler == nullptr) return false;
    best = filler;
  }
  // A refusal ends the loop in Act, so the same candidate is not tried over and over within one
  // look.
  if (!best->buy().Bought()) return false;
  if (listener_.purchase) listener_.purchase();
  return true;
}

}  // namespace Orvane
