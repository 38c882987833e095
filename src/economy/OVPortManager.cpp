/*
 * Runs the port, whose docks earn gold and send their visitors on to the first park. Update ticks
 * the docks, then the transporter, then the managers; a dock's OnCreatGold brings the payment and
 * the visitor back here, where the gold is added and the visitor enters the transporter. Upgrades
 * change the shared record first and are then passed to the docks. The managers' price reduction
 * feeds all three upgrade points and is applied again whenever they report a change.
 */
#include "economy/OVPortManager.h"

#include <algorithm>

#include "economy/Analytics.h"
#include "economy/OVAd.h"
#include "economy/RecordRange.h"

namespace Orvane {

namespace {

// Levels outside the list use its nearest end, and an empty list gives 0: for a list of 3, level 7
// reads entry 2.
int LevelValue(const std::vector<int>& list, int level) {
  if (list.empty()) return 0;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

OVPortManager::OVPortManager(Transporter& tsportToPark, EconomyData& data, const OVAd* ad)
    : tsportToPark_(tsportToPark),
      data_(data),
      ad_(ad),
      record_(&data.PortManagerData()),
      levels_(&OVGameConfig::GetOVPorkLevelConfig()) {
  data_.UserGameData();
  // Built before the decorations and the docks, which both take a reference to it.
  managers_ = std::make_unique<OVManager>(OVGameConfig::DefaultPortID, data_);
  connections_ += managers_->OnValueChange.Add([this] { OnManagerChange(); });
  decorations_ = std::make_unique<OVDecoration>(OVGameConfig::DefaultPortID, *managers_, data_);
  ClampToRange(*record_, record_->PortCounter, 1,
               static_cast<int>(OVGameConfig::DefaultDockID.size()), "PortCounter");
  const auto top = [](const std::vector<std::string>& costs) {
    return static_cast<int>(costs.size()) - 1;
  };
  // Level 1 is the lowest and the last list index the highest. This comes before the docks are
  // opened, because OpenDock passes the stored boat levels on to them.
  ClampToRange(*record_, record_->BoatSizeLevel, 1, top(levels_->BoatSizeLevel), "BoatSizeLevel");
  ClampToRange(*record_, record_->BoatSpeedLevel, 1, top(levels_->BoatSpeedLevel),
               "BoatSpeedLevel");
  ClampToRange(*record_, record_->DockLevel, 1, top(levels_->DockLevel), "DockLevel");
  auto& lengths = record_->DocksDic();
  for (int i = 0;
       i < record_->PortCounter && i < static_cast<int>(OVGameConfig::DefaultDockID.size()); ++i) {
    const int id = OVGameConfig::DefaultDockID[static_cast<std::size_t>(i)];
    OpenDock(id, lengths[id]);
  }
  const float reduce = managers_->TotalReduceBuff;
  upgradePoints[UpgradePointType::portBoatSizeLevel].Init(
      levels_->BoatSizeLevel, reduce, record_->BoatSizeLevel, [this] {
        Analytics::Send("BoatSizeLevelUp" + std::to_string(record_->BoatSizeLevel));
        record_->BoatSizeLevelUp();
      });
  upgradePoints[UpgradePointType::portBoatSpeedLevel].Init(
      levels_->BoatSpeedLevel, reduce, record_->BoatSpeedLevel, [this] {
        Analytics::Send("BoatSpeedLevelUp" + std::to_string(record_->BoatSpeedLevel));
        record_->BoatSpeedLevelUp();
      });
  // Unlike the boat tracks, a dock level may lengthen a dock or open a new one, so its callback
  // goes through SetDockLevel.
  upgradePoints[UpgradePointType::portDockLevel].Init(
      levels_->DockLevel, reduce, record_->DockLevel, [this] { SetDockLevel(); });
}

void OVPortManager::OpenDock(int dockID, int length) {
  auto dock = std::make_unique<OVDock>(dockID, length, *managers_, *decorations_, ad_, data_,
                                       record_->BoatSizeLevel,
                                       LevelValue(levels_->BoatSpeed, record_->BoatSpeedLevel));
  connections_ +=
      dock->OnCreatGold.Add([this](int id, const BigNumber& amount, const CustomerPtr& visitor) {
        OnCreatGold(id, amount, visitor);
      });
  OVDock* raw = dock.get();
  docks_[dockID] = std::move(dock);
  // docks_ owns the dock and serves lookups by id; order_ keeps opening order for the ticks. The
  // unique_ptr keeps the raw pointer valid when the containers grow.
  order_.push_back(raw);
  // For docks opened by the constructor nobody outside can have subscribed yet, so a later
  // listener has to find those docks by itself.
  OnDockOpened.Invoke(*raw);
}

OVDock* OVPortManager::GetDock(int dockID) {
  auto it = docks_.find(dockID);
  return it == docks_.end() ? nullptr : it->second.get();
}

// The dock's id plays no part: gold from any dock goes to the same player, and its visitor to the
// same transporter.
void OVPortManager::OnCreatGold(int, const BigNumber& amount, const CustomerPtr& visitor) {
  data_.UserGameData().AddGold(amount);
  tsportToPark_.EnterCustomer(visitor);
}

// At most one step per call; surplus time stays in timer_ for later calls. The pause is passed to
// the docks, while the transporter and the managers go on ticking.
void OVPortManager::Update(float deltaTime, float mul) {
  timer_ += deltaTime;
  if (timer_ < OVGameConfig::BaseTimeStep) return;
  timer_ -= OVGameConfig::BaseTimeStep;
  for (OVDock* dock : order_) dock->UpdateTick(isPause_);
  tsportToPark_.UpdateTick(decorations_->TotalFreqBuff * mul);
  managers_->Update();
}

PurchaseQuote OVPortManager::QuoteUpgradePort(UpgradePointType type) const {
  auto it = upgradePoints.find(type);
  if (it == upgradePoints.end()) return {{}, PurchaseRefusal::NotAvailable};
  return QuotePoint(it->second, data_.UserGameData().GetGold());
}

PurchaseOutcome OVPortManager::UpgradePort(UpgradePointType type) {
  const PurchaseQuote quote = QuoteUpgradePort(type);
  if (!quote.Affordable()) return PurchaseOutcome::Refused(quote.refusal);
  UserGameData& user = data_.UserGameData();
  BigNumber gold = user.GetGold();
  // Kept from before the upgrade, because SetDockLevel may raise PortCounter on the way; comparing
  // the two afterwards tells a new dock from a longer one.
  const int docksBefore = record_->PortCounter;
  upgradePoints[type].OnUpgrade(gold, [this] { record_->SaveData(); });
  user.SetGold(gold);
  PurchaseEffect effect = PurchaseEffect::LevelGained;
  if (type == UpgradePointType::portBoatSpeedLevel) {
    // The docks were given their boat values when opened, so open ones must be told of a change.
    // Speed is passed as the value looked up for the level, size as the level itself.
    const int interval = LevelValue(levels_->BoatSpeed, record_->BoatSpeedLevel);
    for (OVDock* dock : order_) dock->UpdateCreatBoatTime(interval);
  } else if (type == UpgradePointType::portBoatSizeLevel) {
    for (OVDock* dock : order_) dock->UpgradeBoatMaxSize(record_->BoatSizeLevel);
  } else if (type == UpgradePointType::portDockLevel) {
    effect = record_->PortCounter > docksBefore ? PurchaseEffect::DockOpened
                                                : PurchaseEffect::DockLengthened;
  }
  return {PurchaseRefusal::None, effect, quote.cost};
}

// Lengthens the newest dock until it has DOCKMAXPARKINGSPACE places, then opens the next one with
// length 1. If the limit were 4, length 3 would grow to 4 and the level after that would open a
// dock. With no dock left to open, the newest keeps growing past the limit.
void OVPortManager::SetDockLevel() {
  const int newest =
      OVGameConfig::DefaultDockID[static_cast<std::size_t>(record_->PortCounter - 1)];
  // Copied before DockLevelUp, so len + 1 below is one more than the old length whatever that call
  // does to the record.
  const int len = record_->DocksDic()[newest];
  bool opened = false;
  const int next = NextDockID();
  if (len < OVGameConfig::DOCKMAXPARKINGSPACE || next == 0) {
    record_->DockLevelUp(newest);
    if (OVDock* dock = GetDock(newest)) dock->InitParkingSpace(len + 1);
  } else {
    // The counter rises before the dock opens, so listeners of OnDockOpened already see it
    // counted. The id in next was read beforehand, as NextDockID depends on the counter.
    record_->PortCounterUp(next);
    OpenDock(next, 1);
    Analytics::Send("DockLock" + std::to_string(record_->PortCounter));
    opened = true;
  }
  Analytics::Send("DockLevelUp" + std::to_string(record_->DockLevel));
  UpgradeDockLevel.Invoke(opened);
}

// Returns 0 when all docks are open. PortCounter is the count of open docks, so it is also the
// index of the next.
int OVPortManager::NextDockID() const {
  const auto index = static_cast<std::size_t>(record_->PortCounter);
  return index < OVGameConfig::DefaultDockID.size() ? OVGameConfig::DefaultDockID[index] : 0;
}

BigNumber OVPortManager::GetOutputPerSecond() const {
  BigNumber sum;
  for (const OVDock* dock : order_) sum.Add(dock->GetOutputPerSecond());
  return sum;
}

// True when the player's gold covers num, an equal amount included.
bool OVPortManager::ContrastGold(const BigNumber& num) const {
  return num.CompareTo(data_.UserGameData().GetGold()) <= 0;
}

// Level 1 is the starting level of the three tracks, so a value above it means something has been
// bought.
bool OVPortManager::IsUpgradeLevel() const {
  return record_->BoatSpeedLevel > 1 || record_->BoatSizeLevel > 1 || record_->DockLevel > 1;
}

void OVPortManager::OnManagerChange() {
  const float reduce = managers_->TotalReduceBuff;
  // Prices are worked out again from the original cost lists, so a new reduction replaces the old
  // one instead of adding to it.
  upgradePoints[UpgradePointType::portBoatSpeedLevel].ChangeValue(levels_->BoatSpeedLevel, reduce);
  upgradePoints[UpgradePointType::portBoatSizeLevel].ChangeValue(levels_->BoatSizeLevel, reduce);
  upgradePoints[UpgradePointType::portDockLevel].ChangeValue(levels_->DockLevel, reduce);
  for (OVDock* dock : order_) dock->OnManagerChange();
}

}  // namespace Orvane
