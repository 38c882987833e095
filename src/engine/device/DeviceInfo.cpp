/*
 * Gathers facts about the machine from /proc, /sys, the standard library and the locale
 * environment. Probe fetches the texts and hands them to the Parse functions, which work on text
 * alone; a source that yields nullopt leaves the field's default in place. Shared keeps the first
 * probe for the whole process, and SetScreenSize writes into that kept object, so Current shows
 * the new size while a fresh Probe starts from the defaults.
 */
#include "engine/device/DeviceInfo.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/device/Application.h"

namespace engine {

namespace {

std::string ReadFile(const char* path) {
  std::ifstream in(path);
  // A file that cannot be opened looks like an empty one, which the parsers turn into nullopt.
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The result is a view into the given text and must not outlive it.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// Calls fn(name, value) for each "name : value" line.
template <typename F>
void ForEachField(std::string_view text, F&& fn) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // Drops the line just taken, so the loop ends even when the last line has no newline.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Splits at the first colon, so a value may contain more of them.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    fn(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
  }
}

std::optional<double> Number(std::string_view text) {
  double value = 0.0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Text after the number is ignored, but leading spaces make the parse fail, so callers trim
  // first.
  if (ec != std::errc() || ptr == text.data()) return std::nullopt;
  return value;
}

DeviceInfo& Shared() {
  // The version is copied at this moment, so Application::SetVersion has to run before the first
  // Current or SetScreenSize to appear here.
  static DeviceInfo info = DeviceInfo::Probe();
  return info;
}

}  // namespace

std::optional<int> DeviceInfo::ParseCpuInfoMHz(std::string_view cpuinfo) {
  std::optional<double> best;
  ForEachField(cpuinfo, [&](std::string_view name, std::string_view value) {
    if (name != "cpu MHz") return;
    // Cores can report different clocks: 1200.4 and 3600.7 give 3600.7, rounded to 3601 below.
    if (auto mhz = Number(value); mhz && (!best || *mhz > *best)) best = mhz;
  });
  if (!best) return std::nullopt;
  return static_cast<int>(std::lround(*best));
}

std::optional<int> DeviceInfo::ParseCpuInfoCount(std::string_view cpuinfo) {
  int count = 0;
  ForEachField(cpuinfo, [&](std::string_view name, std::string_view) {
    if (name == "processor") ++count;
  });
  if (count == 0) return std::nullopt;
  return count;
}

std::optional<int> DeviceInfo::ParseCpuFreqKHz(std::string_view text) {
  const auto khz = Number(Trim(text));
  // Zero is refused as well, so that Probe falls back to /proc/cpuinfo. A text of "3600000" gives
  // 3600.
  if (!khz || *khz <= 0.0) return std::nullopt;
  return static_cast<int>(std::lround(*khz / 1000.0));
}

std::optional<int> DeviceInfo::ParseMemInfoMB(std::string_view meminfo) {
  std::optional<int> mb;
  ForEachField(meminfo, [&](std::string_view name, std::string_view value) {
    // The first MemTotal with a readable number wins. The unit is cut off at the space and the
    // result truncated: 16318412 kB becomes 15935 MB.
    if (name != "MemTotal" || mb) return;
    // "16318412 kB"
    if (auto kb = Number(value.substr(0, value.find(' ')))) mb = static_cast<int>(*kb / 1024.0);
  });
  return mb;
}

std::string DeviceInfo::PickLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  // An unset variable arrives as null and is skipped just like an empty one.
  for (const char* value : {lcAll, lcMessages, lang})
    if (value && *value) return value;
  return {};
}

DeviceInfo DeviceInfo::Probe() {
  DeviceInfo info;
  const std::string cpuinfo = ReadFile("/proc/cpuinfo");
  // The rated maximum, where the kernel reports it, rather than the momentary clock.
  if (auto mhz = ParseCpuFreqKHz(ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")))
    info.processorFrequencyMHz = *mhz;
  else if (auto cpuMhz = ParseCpuInfoMHz(cpuinfo))
    info.processorFrequencyMHz = *cpuMhz;

  // hardware_concurrency may return 0 when the count is unknown; then the "processor" entries are
  // counted, and failing that the default of 1 stays.
  if (const unsigned n = std::thread::hardware_concurrency(); n > 0)
    info.processorCount = static_cast<int>(n);
  else if (auto count = ParseCpuInfoCount(cpuinfo))
    info.processorCount = *count;

  if (auto mb = ParseMemInfoMB(ReadFile("/proc/meminfo"))) info.systemMemoryMB = *mb;

  info.systemLocale =
      PickLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
  info.systemLanguageCode = LanguageCodeOfLocale(info.systemLocale);
  info.systemLanguage = LanguageOfLocale(info.systemLocale);
  info.appVersion = Application::Version();
  return info;
}

const DeviceInfo& DeviceInfo::Current() { return Shared(); }

void DeviceInfo::SetScreenSize(int width, int height) {
  Shared().screenWidth = width;
  Shared().screenHeight = height;
}

}  // namespace engine
