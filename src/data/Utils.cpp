/*
 * Implements the shared helpers for time stamps, packed texts, configuration files, weighted draws
 * and device tiers. Everything that needs the current time goes through Now, so one replaced clock
 * steers all the stamps and spans. Configuration text is loaded, decrypted and then parsed, and
 * each failing step ends the read with an empty result. The device tier is computed from plain
 * numbers and stored once InitPhoneType is called.
 */
#include "data/Utils.h"

#include <cstdio>

#include <fmt/format.h>

#include "data/Encryption.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceInfo.h"
#include "engine/resources/Resources.h"

namespace Orvane {

namespace {

Utils::WallClock& Clock() {
  static Utils::WallClock clock;
  return clock;
}

std::tm LocalTime(std::time_t time) {
  // localtime_r fills this local struct, so no static buffer is shared between calls.
  std::tm local{};
  localtime_r(&time, &local);
  return local;
}

std::time_t NowTime() { return std::chrono::system_clock::to_time_t(Utils::Now()); }

}  // namespace

void Utils::SetWallClock(WallClock clock) { Clock() = std::move(clock); }

std::chrono::system_clock::time_point Utils::Now() {
  return Clock() ? Clock()() : std::chrono::system_clock::now();
}

std::string Utils::FormatTimeStamp(std::time_t time) {
  const std::tm t = LocalTime(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1,
                     t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

std::string Utils::GetSystemTime() { return FormatTimeStamp(NowTime()); }

// The first 10 characters of the stamp are the date; GetFloorHour keeps 13, which adds the space
// and the hour.
std::string Utils::GetSystemDay() { return GetSystemTime().substr(0, 10); }

std::string Utils::GetFloorHour() { return GetSystemTime().substr(0, 13) + ":00:00"; }

std::optional<std::time_t> Utils::ParseTimeStamp(std::string_view text) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char tail = 0;
  const std::string s(text);
  // The final %c catches a character after the seconds: "2024-05-01 12:00:00x" yields 7 fields and
  // is refused. A date alone yields 3 and its time stays at midnight.
  const int fields = std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour,
                                 &minute, &second, &tail);
  if (fields != 3 && fields != 6) return std::nullopt;
  // Checked here because mktime normalises instead of failing: month 13 would silently become
  // January of the next year.
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59 ||
      hour < 0 || minute < 0 || second < 0) {
    return std::nullopt;
  }
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving time applies on that date.
  t.tm_isdst = -1;
  const std::time_t time = std::mktime(&t);
  if (time == static_cast<std::time_t>(-1)) return std::nullopt;
  return time;
}

int Utils::GetTimeSpan(std::string_view end) {
  if (end.empty()) return 0;
  const std::optional<std::time_t> time = ParseTimeStamp(end);
  if (!time) {
    engine::Log::Errorf("GetTimeSpan: \"{}\" is not a time stamp", end);
    return 0;
  }
  return static_cast<int>(*time - NowTime());
}

std::string Utils::SecondToHour(int second) {
  // 3725 gives 3725 / 3600 = 1, then 125 / 60 = 2, then 5: "01:02:05".
  return fmt::format("{:02}:{:02}:{:02}", second / 3600, second % 3600 / 60, second % 60);
}

std::string Utils::SecondToMin(float second) {
  const int whole = static_cast<int>(second);
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// Returns at least one part, even for an empty text, and a trailing separator adds an empty last
// part. The parts are views into s, so its characters must outlive them.
std::vector<std::string_view> Utils::SplitText(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = s.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }
}

std::string Utils::WithoutBraces(std::string_view s) {
  std::string plain;
  plain.reserve(s.size());
  for (char c : s) {
    if (c != '{' && c != '}') plain += c;
  }
  return plain;
}

std::optional<engine::Json> Utils::ReadConfigJson(std::string_view path, bool& missing) {
  auto asset = engine::Resources::LoadText(path);
  // Tells an absent or empty resource apart from one that fails to decrypt or parse, since only
  // the latter failures are logged here.
  missing = !asset || asset->text.empty();
  if (missing) return std::nullopt;
  std::optional<std::string> plain = Encryption::DecryptString(asset->text);
  if (!plain) {
    engine::Log::Errorf("{}: the configuration file does not decrypt", path);
    return std::nullopt;
  }
  std::string error;
  std::optional<engine::Json> json = engine::ParseJson(*plain, &error);
  if (!json) engine::Log::Errorf("{}: the configuration file is not JSON: {}", path, error);
  return json;
}

std::optional<engine::Json> Utils::ReadJsonData(std::string_view path) {
  bool missing = false;
  return ReadConfigJson(path, missing);
}

int Utils::GetRandom(std::span<int> weights) {
  if (weights.empty()) return 0;
  // Weights {2,0,3} become {2,2,5}. A draw of 0 or 1 picks index 0 and 2 to 4 picks index 2; index
  // 1 adds nothing to the sum, so it is passed over. The caller's array keeps the sums and must be
  // refilled before another draw.
  for (std::size_t i = 1; i < weights.size(); ++i) weights[i] += weights[i - 1];
  const int total = weights.back();
  if (total <= 0) return 0;
  const int r = engine::Random::Range(0, total);
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] > r) return static_cast<int>(i);
  }
  return 0;
}

std::vector<int> Utils::SplitNumStringToIntArray(std::string_view s, std::span<const int> poss) {
  std::vector<int> values;
  values.reserve(poss.size());
  std::size_t start = 0;
  for (int width : poss) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    std::optional<int> value;
    // A field must fit completely: "12345" with {2,2,2} gives 12, 34 and 0.
    if (start + w <= s.size()) value = FromText<int>(s.substr(start, w));
    if (!value) {
      engine::Log::Errorf("digit fields of \"{}\": the field at {} (width {}) cannot be read", s,
                          start, w);
    }
    values.push_back(value.value_or(0));
    // Advances after a failed field too, so the following fields keep their positions.
    start += w;
  }
  return values;
}

std::vector<std::string> Utils::SplitNumStringToStringArray(std::string_view s,
                                                            std::span<const int> poss) {
  std::vector<std::string> values(poss.size());
  std::size_t start = 0;
  // Stopping at the end of s keeps substr from throwing. Unlike the integer version, a cut-off
  // last field is kept: "12345" with {2,2,2} ends in "5".
  for (std::size_t i = 0; i < poss.size() && start < s.size(); ++i) {
    const auto w = static_cast<std::size_t>(std::max(poss[i], 0));
    values[i] = std::string(s.substr(start, w));
    start += w;
  }
  return values;
}

int Utils::PhoneTypeOf(int frequencyMHz, int processorCount, int memoryMB) {
  // The low tier needs both a slow processor and little memory, and is tested first because the
  // next line would also match such a device. 1400 MHz with 3000 MB gives 2, but with 4000 MB it
  // gives 1; 1800 MHz, 4 processors and 4000 MB just reach 0.
  if (frequencyMHz <= 1500 && memoryMB <= 3100) return 2;
  if (processorCount < 4 || frequencyMHz < 1800 || memoryMB < 4000) return 1;
  return 0;
}

void Utils::InitPhoneType() {
  const engine::DeviceInfo& device = engine::DeviceInfo::Current();
  PhoneType =
      PhoneTypeOf(device.processorFrequencyMHz, device.processorCount, device.systemMemoryMB);
}

}  // namespace Orvane
