#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/SystemLanguage.h"

namespace engine {

// What the game may ask about the machine it runs on. Read once from /proc, /sys and the
// locale environment; the window layer sets the screen size when it knows the display.
struct DeviceInfo {
  int processorFrequencyMHz = 0;  // 0 when the system does not tell
  int processorCount = 1;
  int systemMemoryMB = 0;  // 0 when the system does not tell
  int screenWidth = 1080;
  int screenHeight = 1920;
  std::string systemLocale;        // as the environment gives it, e.g. "zh_CN.UTF-8"
  std::string systemLanguageCode;  // e.g. "zh", "en"; empty when the locale names none
  SystemLanguage systemLanguage = SystemLanguage::Unknown;
  std::string appVersion;

  // The machine's description, probed on first use.
  static const DeviceInfo& Current();
  static void SetScreenSize(int width, int height);

  // Reads the machine afresh.
  static DeviceInfo Probe();

  // --- parsing of the system's texts, for Probe and for tests ---------------------------
  // The highest "cpu MHz" of /proc/cpuinfo, rounded; nullopt when there is none.
  static std::optional<int> ParseCpuInfoMHz(std::string_view cpuinfo);
  // The number of "processor" entries of /proc/cpuinfo; nullopt when there is none.
  static std::optional<int> ParseCpuInfoCount(std::string_view cpuinfo);
  // A cpufreq file such as cpuinfo_max_freq (kHz) as MHz; nullopt when it holds no number.
  static std::optional<int> ParseCpuFreqKHz(std::string_view text);
  // "MemTotal" of /proc/meminfo in MB; nullopt when it is missing.
  static std::optional<int> ParseMemInfoMB(std::string_view meminfo);
  // The locale that names the language of messages: the first non-empty of LC_ALL,
  // LC_MESSAGES and LANG.
  static std::string PickLocale(const char* lcAll, const char* lcMessages, const char* lang);
};

}  // namespace engine
