#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "content/scenes/GameScenes.h"
#include "core/ControllerManager.h"
#include "core/GameStatus.h"
#include "core/ui/UIManager.h"
#include "data/GameData.h"
#include "data/PlayerprefsDataService.h"
#include "data/RuntimeConfig.h"
#include "data/Utils.h"
#include "economy/GlobalEvent.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "engine/resources/Resources.h"
#include "game/AppLoading.h"
#include "game/KTGameCtr.h"
#include "hud/page/KTInputReceiver.h"
#include "services/ServiceSettings.h"
#include "support/TestSupport.h"
#include "support/harness/Harness.h"

namespace content_test {

// A wall clock the test moves by hand.
struct FakeClock {
  std::chrono::system_clock::time_point now =
      std::chrono::system_clock::from_time_t(1767225600);  // 2026-01-01 00:00 UTC
  void Advance(int seconds) { now += std::chrono::seconds(seconds); }
};

// One start of the game in a fresh harness, as a new process would start: the process-wide
// records, controllers and panels are forgotten, the store keeps what `keys` of an earlier
// run held.
class GameRun {
 public:
  explicit GameRun(FakeClock& clock) {
    Orvane::DeclareServiceSettings();
    content::DeclareGameSettings();
    engine::Settings::ResetOverrides();
    Orvane::Utils::SetWallClock([&clock] { return clock.now; });
    ForgetProcessState();
    content::RegisterGameScenes(harness.GetEngine());
  }
  ~GameRun() {
    ForgetProcessState();
    Orvane::Utils::SetWallClock({});
    engine::Settings::ResetOverrides();
  }
  GameRun(const GameRun&) = delete;
  GameRun& operator=(const GameRun&) = delete;

  // Copies every key of another store into this run's store.
  void TakeStore(const engine::MemoryStore& from) {
    for (const std::string& key : from.Keys()) harness.Store().Set(key, *from.Get(key));
  }

  void SkipConsent() {
    engine::Settings::Set("channel", engine::Json::parse(R"({"Channel":{"showPrivacy":false}})"));
  }

  Orvane::KTGameCtr* Game() {
    return Orvane::ControllerManager::Instance().GetController<Orvane::KTGameCtr>("KTGameCtr");
  }
  bool PageOpen() { return harness.IsActive("UIRoot/Page/KTPage"); }

  testing_support::Harness harness;

 private:
  static void ForgetProcessState() {
    Orvane::ControllerManager::Instance().Clean();
    Orvane::GameData::Reset();
    Orvane::PlayerprefsDataService::Clear();
    Orvane::AppLoading::Destroy();
    Orvane::GameStatus::Continue();
    Orvane::KTGameCtr::isClick = false;
    Orvane::KTInputReceiver::index = 1;
    Orvane::RuntimeConfig::OfflineCoin_LogoutTime = 0;
    Orvane::RuntimeConfig::FirstLoading = false;
  }
};

}  // namespace content_test
