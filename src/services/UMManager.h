#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "services/ITracker.h"

namespace Orvane {

enum class TamselEvent {
  newbie_guide = 0,
  process = 1,
  user_action = 2,
  adv_action = 3,
  login = 4,
  online_time = 5
};

enum class KuaishouEvent {
  Actionflow = 0,
  ItemFlow = 1,
  MoneyFlow = 2,
  Launch = 3,
  Loading_end = 4,
  Guide = 5,
  LevelUp = 6,
  AdPath = 7,
  AdGain = 8
};

// The analytics front: forwards design events to the channel's trackers once it has been
// initialised (at the permission grant); events sent before are dropped.
class UMManager : public Singleton<UMManager> {
 public:
  static constexpr std::string_view strUserCreateTime = "UserCreateTime";

  // Stamps the installation time once, then (only the first time) initialises the channel's
  // trackers in order.
  void InitUmManager();
  void CallUm(const std::string& eventName);
  void APPStart();
  void AppPause();
  // Reports to back ends the desktop build does not have: accepted and dropped.
  void ReportTamselEvent(TamselEvent event, const std::string& text);
  void ReportKuaishouEvent(KuaishouEvent event, const std::vector<std::string>& parm);

  bool Inited() const { return inited; }

 private:
  std::vector<std::shared_ptr<ITracker>> m_trackers;
  bool inited = false;
};

}  // namespace Orvane
