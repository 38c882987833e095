#pragma once

#include <string_view>

#include "economy/Analytics.h"
#include "engine/core/Connection.h"

namespace Orvane {

class Economy;

// Connects an economy to what sits above it, which the economy itself must not know: its design
// events go to the analytics front (UMManager, and from there to the channel's trackers and the
// events file), and the ad boosts' floating prop is broadcast on the event center as
// FlutterPropEffect with the seconds it stays. The game controller keeps one beside its economy.
class EconomyBridge : public IAnalyticsSink {
 public:
  explicit EconomyBridge(Economy& economy);
  ~EconomyBridge() override;
  EconomyBridge(const EconomyBridge&) = delete;
  EconomyBridge& operator=(const EconomyBridge&) = delete;

  void DesignEvent(std::string_view name) override;

 private:
  engine::Connection flutter_;
};

}  // namespace Orvane
