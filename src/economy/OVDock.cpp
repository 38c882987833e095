/*
 * Simulates one dock, from boats arriving to tickets sold. A tick can bring a boat onto free
 * parking spaces, put one visitor ashore into the queue and let the booth sell a ticket, whose
 * value and visitor leave through OnCreatGold. Levels live in the saved dock record while the
 * upgrade points hold their own limits, so code that changes the record directly must also update
 * the points. Rebuilds open the next stretch of both upgrade tracks.
 */
#include "economy/OVDock.h"

#include <algorithm>
#include <climits>

#include "data/NumUtils.h"
#include "economy/Analytics.h"
#include "economy/OVAd.h"
#include "economy/OVDecoration.h"
#include "economy/OVManager.h"
#include "economy/RecordRange.h"
#include "engine/core/Random.h"

namespace Orvane {

namespace {
constexpr float kTickUnits = 100.0f;
}  // namespace

// The boat timer starts at a full interval, so the first tick already calls CreatBoat. The upgrade
// callbacks capture this, so the dock must stay at one address.
OVDock::OVDock(int dockID, int length, OVManager& managers, OVDecoration& decorations,
               const OVAd* ad, EconomyData& data, int portBoatSizeLevel, int spawnInterval)
    : PortBoatSizeLevel(portBoatSizeLevel),
      creatBoatTick(spawnInterval),
      creatBoatTicks(static_cast<float>(spawnInterval)),
      queue(OVGameConfig::DockMaxTime, OVGameConfig::DOCKQUEUESTEP,
            OVGameConfig::DockCurrenMaxQueueNum(length)),
      dockID_(dockID),
      managers_(managers),
      decorations_(decorations),
      ad_(ad),
      data_(data),
      record_(&data.GetDockData(dockID)),
      levels_(&OVGameConfig::GetOVDockLevelConfig(dockID)) {
  const auto top = [](const std::vector<std::string>& costs) {
    return static_cast<int>(costs.size()) - 1;
  };
  ClampToRange(*record_, record_->BoothSpeedLevel, 1, top(levels_->BoothSpeedLevel),
               "BoothSpeedLevel");
  ClampToRange(*record_, record_->TicketLevel, 1, top(levels_->TicketLevel), "TicketLevel");
  ClampToRange(*record_, record_->RebuildTimes, 0, INT_MAX, "RebuildTimes");
  GoldUpgradePoint& booth = upgradePoints[UpgradePointType::dockBoothSpeedLevel];
  booth.Init(levels_->BoothSpeedLevel, managers_.TotalReduceBuff, record_->BoothSpeedLevel, [this] {
    Analytics::Send("BoothSpeedLevel" + std::to_string(dockID_) +
                    std::to_string(record_->BoothSpeedLevel));
    record_->BoothSpeedLevel += 1;
    record_->AutoSave();
  });
  if (const int cap = BoothCap(); cap >= 0) booth.MaxLevel(cap);
  GoldUpgradePoint& ticket = upgradePoints[UpgradePointType::dockTicketLevel];
  ticket.Init(levels_->TicketLevel, managers_.TotalReduceBuff, record_->TicketLevel, [this] {
    Analytics::Send("TicketLevel" + std::to_string(dockID_) + std::to_string(record_->TicketLevel));
    record_->TicketLevel += 1;
    record_->AutoSave();
  });
  if (const int cap = TicketCap(); cap >= 0) ticket.MaxLevel(cap);
  InitParkingSpace(length);
}

// Finds the first level that needs more rebuilds than were done and stops one below it. With
// RebuildLevel {0, 0, 1, 1, 2}, no rebuilds give 1, one gives 3 and two give -1.
int OVDock::BoothCap() const {
  const auto& r = levels_->RebuildLevel;
  for (std::size_t j = 0; j < r.size(); ++j) {
    if (record_->RebuildTimes < r[j]) return static_cast<int>(j) - 1;
  }
  return -1;
}

// With rebuild points at levels 3 and 6 and no rebuilds done, ticket levels 1 and 3 are both
// capped at 3. After the rebuild the level is 4 and the cap is 6.
int OVDock::TicketCap() const {
  const auto& r = levels_->RebuildPoint;
  const int level = record_->TicketLevel;
  // A dock loaded while standing on a rebuild point that is still due stays capped there;
  // otherwise a restart would lift the ticket past the rebuild.
  if (level >= 0 && level < static_cast<int>(r.size()) && r[static_cast<std::size_t>(level)] == 1 &&
      CurIsReDockTicket(level)) {
    return level;
  }
  for (std::size_t j = 0; j < r.size(); ++j) {
    if (r[j] == 1 && static_cast<int>(j) > level) return static_cast<int>(j);
  }
  return -1;
}

// Adds missing spaces up to id 2 * dockLength - 1 and keeps the occupied ones. The two map sizes
// together give the next id, because a space is in one map at a time and ids have no gaps: growing
// from length 3 to 4 adds 6 and 7.
void OVDock::InitParkingSpace(int dockLength) {
  dockLength_ = dockLength;
  queue.MaxVolume = OVGameConfig::DockCurrenMaxQueueNum(dockLength);
  const int have = static_cast<int>(waittingSpace.size() + usingSpace.size());
  for (int id = have; id <= 2 * dockLength - 1; ++id) waittingSpace[id] = OVParkingSpace{id};
}

void OVDock::UpdateTick(bool pause) {
  isPause = pause;
  creatBoatTicks += kTickUnits;
  if (creatBoatTicks >= static_cast<float>(creatBoatTick)) {
    CreatBoat();
    // Keeps the remainder for the next boat. The interval is also spent when CreatBoat made none,
    // so a paused or full dock does not save boats up.
    creatBoatTicks -= static_cast<float>(creatBoatTick);
  }
  for (const BoatPtr& boat : boats) boat->UpdateTick();

  overBoardTicks += 1;
  // The counter keeps growing while the queue is full or no boat has arrived, so the next visitor
  // lands on the first tick that allows it.
  if (overBoardTicks >= OVGameConfig::OVERBOARDTIME && queue.CurVolume() < queue.MaxVolume) {
    auto it = std::find_if(boats.begin(), boats.end(),
                           [](const BoatPtr& b) { return b->CurTime >= b->MaxTime; });
    if (it != boats.end()) {
      BoatPtr boat = *it;
      overBoardTicks = 0;
      const int first = boat->ParkingSpace.empty() ? 0 : boat->ParkingSpace.front().ID;
      // Ids 2k and 2k + 1 share row k, and a higher row means a longer walk: space 5 is in row 2,
      // so two PerDockTime come off.
      int start = OVGameConfig::DockMaxTime - 1000 - (first / 2) * OVGameConfig::PerDockTime;
      if (queue.CurVolume() > 0) {
        // Keeps a newcomer from starting ahead of the last visitor already queued.
        start = std::min(start, static_cast<int>(queue.GetLastCustomerTime()));
      }
      CustomerPtr visitor = boat->GetCustomer();
      if (visitor) {
        visitor->MaxTime = static_cast<float>(OVGameConfig::DockMaxTime);
        visitor->CurTime = static_cast<float>(start);
        OnStartCreatCustomerToPool.Invoke(boat, dockID_, visitor);
        queue.InsertCustomer(visitor);
      }
      // Also tested when GetCustomer gave nobody, so an empty boat still leaves. Its spaces must
      // return to waittingSpace, or no later boat could use them.
      if (boat->Customers.empty()) {
        for (const OVParkingSpace& s : boat->ParkingSpace) {
          usingSpace.erase(s.ID);
          waittingSpace[s.ID] = s;
        }
        boat->SetBoatFinish();
        boats.erase(std::find(boats.begin(), boats.end(), boat));
      }
    }
  }

  queue.UpdateTick(decorations_.TotalFreqBuff);

  // The ticket timer runs while CheckQueue holds and otherwise keeps its value. At a combined
  // speed of 1.5 it gains 150 a tick, so a booth time of 600 takes four ticks.
  if (queue.CheckQueue()) {
    checkTicketTicks += kTickUnits * managers_.TotalSpeedBuff * decorations_.TotalPlaySpeedBuff;
    const int level = record_->BoothSpeedLevel;
    const int boothTime = levels_->BoothSpeed[static_cast<std::size_t>(
        std::clamp(level, 0, static_cast<int>(levels_->BoothSpeed.size()) - 1))];
    if (checkTicketTicks >= static_cast<float>(boothTime)) {
      checkTicketTicks = 0.0f;
      CustomerPtr visitor = queue.GetFinishCustomer();
      visitor->CurTime = 0.0f;
      visitor->MaxTime = static_cast<float>(OVGameConfig::TimeBetweens);
      OnCreatGold.Invoke(dockID_, CurTicketValue(), visitor);
    }
  }
}

void OVDock::CreatBoat() {
  if (isPause || waittingSpace.empty()) return;
  const OVBoatConfigs& models = OVGameConfig::GetOVBoatConfigs();
  const int L = dockLength_;
  const int maxSpace =
      OVBoatConfigs::DockCurrentMaxSpace(L, [this](int id) { return usingSpace.count(id) != 0; });
  const int room = std::min(L < 5 ? 1 : L, maxSpace);
  const OVBoatConfig& model = models.RandomBoat(room, PortBoatSizeLevel);
  std::vector<OVParkingSpace> spaces;
  if (model.NeedParkingSpace <= 1) {
    SingleSpace(spaces);
  } else {
    RowOfSpaces(model.NeedParkingSpace, spaces);
  }
  if (spaces.empty()) return;
  auto boat =
      std::make_shared<OVBoat>(OVGameConfig::BOATTODOCKTIME, model.MaxSeat, dockID_, model.BoatID);
  boat->Start(model.MaxSeat, std::move(spaces));
  StartCreatBoat.Invoke(boat, dockID_);
  boats.push_back(std::move(boat));
}

void OVDock::Occupy(int id, std::vector<OVParkingSpace>& out) {
  auto it = waittingSpace.find(id);
  if (it == waittingSpace.end()) return;
  out.push_back(it->second);
  usingSpace[id] = it->second;
  waittingSpace.erase(it);
}

// Past length 4 the four highest ids are left for RowOfSpaces, which starts there: at length 6,
// ids 8 to 11 are held back and a free one of 0 to 7 is picked at random.
bool OVDock::SingleSpace(std::vector<OVParkingSpace>& out) {
  const int L = dockLength_;
  std::vector<int> candidates;
  for (const auto& [id, space] : waittingSpace) {
    if (L > 4 && id >= 2 * L - 4) continue;
    candidates.push_back(id);
  }
  if (candidates.empty()) return false;
  const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
  Occupy(candidates[static_cast<std::size_t>(pick)], out);
  return true;
}

// Looks for n free spaces in a row on one side, from the highest id down. Steps of 2 stay on that
// side: for length 6 and n 3 it tries 11, 9, 7, then 10, 8, 6.
void OVDock::RowOfSpaces(int n, std::vector<OVParkingSpace>& out) {
  const int L = dockLength_;
  for (int start : {2 * L - 1, 2 * L - 2}) {
    std::vector<int> ids;
    for (int id = start; id >= 0 && static_cast<int>(ids.size()) < n; id -= 2) {
      if (waittingSpace.count(id) == 0) break;
      ids.push_back(id);
    }
    // The even side is the last try, so its run is used even when shorter than n. Nothing is
    // occupied before this test, so a failed odd side leaves no space taken.
    if (static_cast<int>(ids.size()) >= n || start == 2 * L - 2) {
      for (int id : ids) Occupy(id, out);
      return;
    }
  }
}

BigNumber OVDock::CurTicketValue() const {
  float factor = managers_.TotalEarnBuff * decorations_.TotalEarnBuff;
  if (ad_ != nullptr && ad_->ISDoubelEnable()) factor *= 2.0f;
  const auto& prices = levels_->TicketPrice;
  const int level = std::clamp(record_->TicketLevel, 0, static_cast<int>(prices.size()) - 1);
  return price_.At(prices, static_cast<std::size_t>(level), factor);
}

BigNumber OVDock::GetOutputPerSecond() const {
  const int level =
      std::clamp(record_->BoothSpeedLevel, 0, static_cast<int>(levels_->BoothSpeed.size()) - 1);
  const float seconds = static_cast<float>(levels_->BoothSpeed[static_cast<std::size_t>(level)]) /
                        1000.0f / managers_.TotalSpeedBuff;
  BigNumber value = CurTicketValue();
  value.Multiple(1.0f / seconds);
  return value;
}

float OVDock::GetTicketTime() const {
  const int level =
      std::clamp(record_->BoothSpeedLevel, 0, static_cast<int>(levels_->BoothSpeed.size()) - 1);
  return checkTicketTicks /
         static_cast<float>(levels_->BoothSpeed[static_cast<std::size_t>(level)]);
}

PurchaseQuote OVDock::QuoteUpgrade(UpgradePointType type) const {
  auto it = upgradePoints.find(type);
  if (it == upgradePoints.end()) return {{}, PurchaseRefusal::NotAvailable};
  const auto& costs = type == UpgradePointType::dockBoothSpeedLevel ? levels_->BoothSpeedLevel
                                                                    : levels_->TicketLevel;
  // A limit below the last cost level means that a rebuild stops the track, not the end of the
  // list. With 21 costs, a limit of 9 is capped and 20 is not.
  const bool capped = it->second.MaxLevel() < static_cast<int>(costs.size()) - 1;
  return QuotePoint(it->second, data_.UserGameData().GetGold(), capped);
}

PurchaseOutcome OVDock::UpgradeDock(UpgradePointType type) {
  const PurchaseQuote quote = QuoteUpgrade(type);
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  UserGameData& user = data_.UserGameData();
  BigNumber gold = user.GetGold();
  upgradePoints[type].OnUpgrade(gold, {});
  record_->SaveData();
  user.SetGold(gold);
  return {PurchaseRefusal::None, PurchaseEffect::LevelGained, quote.cost};
}

// With rebuild points at 3 and 6 and one rebuild done, level 5 has passed one point and is not
// due, while level 6 has passed two and is.
bool OVDock::CurIsReDockTicket(int lv) const {
  int points = 0;
  const auto& r = levels_->RebuildPoint;
  for (int j = 0; j <= lv && j < static_cast<int>(r.size()); ++j) {
    if (r[static_cast<std::size_t>(j)] == 1) ++points;
  }
  return points > record_->RebuildTimes;
}

bool OVDock::CuruserLevelIsEnough() const {
  const auto& need = levels_->RebuildNeedLevel;
  const int level = std::clamp(record_->TicketLevel, 0, static_cast<int>(need.size()) - 1);
  return data_.UserGameData().Level >= need[static_cast<std::size_t>(level)];
}

PurchaseQuote OVDock::QuoteRebuild() const {
  if (!CurIsReDockTicket(record_->TicketLevel)) return {{}, PurchaseRefusal::NotDue};
  if (!CuruserLevelIsEnough()) return {{}, PurchaseRefusal::LevelTooLow};
  return {};
}

PurchaseOutcome OVDock::UnLockDockTicket() {
  const PurchaseQuote quote = QuoteRebuild();
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  // Must be read before RebuildTimes goes up: the booth is lifted to the finished stretch's cap,
  // then one step beyond. With RebuildLevel {0, 0, 1, 1, 2} and no rebuilds, it goes to 1, then 2.
  if (const int cap = BoothCap(); cap >= 0) record_->BoothSpeedLevel = cap;
  record_->RebuildTimes += 1;
  record_->AutoSave();
  record_->BoothSpeedLevel += 1;
  record_->AutoSave();
  record_->TicketLevel += 1;
  record_->AutoSave();
  // Both caps depend on the values just raised, so they are read last. The points' callbacks did
  // not run here, so SetMaxLevel also passes the new levels.
  const int boothCap = BoothCap();
  upgradePoints[UpgradePointType::dockBoothSpeedLevel].SetMaxLevel(
      boothCap >= 0 ? boothCap : static_cast<int>(levels_->BoothSpeedLevel.size()) - 1,
      record_->BoothSpeedLevel);
  const int ticketCap = TicketCap();
  upgradePoints[UpgradePointType::dockTicketLevel].SetMaxLevel(
      ticketCap >= 0 ? ticketCap : static_cast<int>(levels_->TicketLevel.size()) - 1,
      record_->TicketLevel);
  Analytics::Send("RebuildTimes" + std::to_string(dockID_) + std::to_string(record_->RebuildTimes));
  RebuildDockTicket.Invoke();
  return {PurchaseRefusal::None, PurchaseEffect::Rebuilt, {}};
}

// The dock does not subscribe to the managers itself, so its owner has to call this after
// TotalReduceBuff changes.
void OVDock::OnManagerChange() {
  upgradePoints[UpgradePointType::dockBoothSpeedLevel].ChangeValue(levels_->BoothSpeedLevel,
                                                                   managers_.TotalReduceBuff);
  upgradePoints[UpgradePointType::dockTicketLevel].ChangeValue(levels_->TicketLevel,
                                                               managers_.TotalReduceBuff);
}

}  // namespace Orvane
