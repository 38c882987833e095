#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace app {

// What the command line asked for.
struct Options {
  bool help = false;
  bool headless = false;
  bool paced = false;
  std::optional<std::int64_t> frames;
  std::optional<double> seconds;
  float dt = 1.0f / 60.0f;
  std::optional<std::uint32_t> seed;
  std::string savePath;  // empty: the default path
  std::string settingsPath;
  engine::LogLevel logLevel = engine::LogLevel::Info;
  std::string screenshotPath;  // empty: no picture
  bool showcase = false;
  bool fullscreen = false;
  // "economy" or "economy-ads": the bot plays the economy alone; "ui" or "ui-ads": the bot plays
  // the whole game through its screen; empty: a person plays.
  std::string autoplay;
  std::string reportPath;
  // With a screen bot: a picture every galleryMinutes of game time into this folder.
  std::string galleryDir;
  double galleryMinutes = 10;
  // Save tools: each works on the save file and exits.
  bool listBackups = false;
  std::optional<int> restoreBackup;
  std::string exportPath;
  std::string importPath;
  // The options given, by name, in order.
  std::vector<std::string> given;

  bool SaveTool() const {
    return listBackups || restoreBackup || !exportPath.empty() || !importPath.empty();
  }
  bool Given(std::string_view name) const;
  bool ScreenAutoplay() const { return autoplay == "ui" || autoplay == "ui-ads"; }
};

struct ParseResult {
  std::optional<Options> options;
  std::string error;  // one line when options is empty
  // One line for each option that has no effect in the chosen mode.
  std::vector<std::string> warnings;
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();
// $XDG_DATA_HOME/harborland/save.db, or ~/.local/share/harborland/save.db.
std::string DefaultSavePath();

}  // namespace app
