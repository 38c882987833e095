#pragma once

#include <filesystem>
#include <fstream>
#include <string_view>

#include "services/ITracker.h"

namespace Orvane {

// The game-analytics tracker of the desktop build: every design event becomes one JSON line
// {"time":"yyyy-MM-dd HH:mm:ss","event":name} in an events file a developer can read. The
// file is the setting "analytics_file"; when that is empty the file "analytics-events.jsonl"
// beside the save file is used, and without a save file (a memory store) events are only
// written to the debug log.
class GATracker : public ITracker {
 public:
  static constexpr std::string_view kFileSetting = "analytics_file";
  static constexpr std::string_view kDefaultFileName = "analytics-events.jsonl";

  // Declares "analytics_file"; idempotent. Call before the settings file is read.
  static void DeclareSettings();
  // The events file in use, or an empty path.
  static std::filesystem::path EventsFile();

  void Init() override;
  void CallEvent(const std::string& eventName, const std::string& value) override;
  void OnAppStart() override {}
  void OnAppPause() override {}

 private:
  std::filesystem::path path_;
  std::ofstream out_;
};

}  // namespace Orvane
