#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/BaseData.h"
#include "data/BigNumber.h"

namespace Orvane {

// The counters the task system reads: gold spent, ads watched (per ad scene), free boxes and
// finished boats. Saved under "TrackData0"; every change is written at once. The per-scene and
// per-type counts keep the order in which their keys were first counted.
class TrackData : public Record<TrackData> {
 public:
  using AdCounts = std::vector<std::pair<int, int>>;
  using TypeCounts = std::vector<std::pair<std::string, int>>;

  int ID = 0;
  std::string UsedGold = "{0,0}";
  int WatchedAd = 0;
  std::string AdTypeTimes;
  int FreeBoxTimes = 0;
  int FinishBoats = 0;
  int LogTimes = 1;
  bool ReportSecondDayEvent = false;
  std::string TypeCompleteNums;
  std::string RoundUsedGold = "{0,0}";
  int RoundRafts = 0;

  HL_RECORD(TrackData, HL_KEY(ID), HL_MEMBER(UsedGold), HL_MEMBER(WatchedAd),
            HL_MEMBER(AdTypeTimes), HL_MEMBER(FreeBoxTimes), HL_MEMBER(FinishBoats),
            HL_MEMBER(LogTimes), HL_MEMBER(ReportSecondDayEvent), HL_MEMBER(TypeCompleteNums),
            HL_MEMBER(RoundUsedGold), HL_MEMBER(RoundRafts))

  // The gold counters must be readable amounts.
  bool Readable(std::string& why) const;

  void UseGold(const BigNumber& n);
  void WatchAd(int adscene);
  void GetFreeBox();
  void FinishBoat();

  const BigNumber& GetUsedGold();
  const BigNumber& GetRoundUsedGold();
  const AdCounts& GetAdTypeTimes();
  const TypeCounts& GetTypeCompleteNum();

 private:
  std::optional<BigNumber> m_usedGold;
  std::optional<BigNumber> m_roundUsedGold;
  std::optional<AdCounts> m_adTypeTimes;
  std::optional<TypeCounts> m_typeCompleteNums;
};

}  // namespace Orvane
