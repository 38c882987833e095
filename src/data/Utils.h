#pragma once

#include <charconv>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Orvane {

// Shared conversions: local time stamps and durations as text, the brace-and-comma list and
// map texts of saved records, the encrypted configuration files, a weighted random choice and
// the split of packed digit fields.
class Utils {
 public:
  using WallClock = std::function<std::chrono::system_clock::time_point()>;
  // Replaces the source of "now" (tests, deterministic runs); an empty clock restores the
  // system clock.
  static void SetWallClock(WallClock clock);
  static std::chrono::system_clock::time_point Now();

  // "yyyy-MM-dd HH:mm:ss" in local time.
  static std::string GetSystemTime();
  // "yyyy-MM-dd" in local time.
  static std::string GetSystemDay();
  // "yyyy-MM-dd HH:00:00" of the current hour.
  static std::string GetFloorHour();
  static std::string FormatTimeStamp(std::time_t time);
  // A local "yyyy-MM-dd HH:mm:ss" (or "yyyy-MM-dd") text as a time; nullopt if it is not one.
  static std::optional<std::time_t> ParseTimeStamp(std::string_view text);
  // Whole seconds from now to the stamp `end` (negative when it lies in the past); 0 for an
  // empty text, and 0 with an error line for a text that is not a time stamp.
  static int GetTimeSpan(std::string_view end);
  // "HH:MM:SS", each field at least two digits (360000 is "100:00:00").
  static std::string SecondToHour(int second);
  // "MM:SS" of the whole seconds (59.9 is "00:59").
  static std::string SecondToMin(float second);

  // {a,b,c}; an empty list gives {}.
  template <typename T>
  static std::string ListToString(const std::vector<T>& list);
  static std::string IntListToString(const std::vector<int>& list) { return ListToString(list); }
  // The elements of a list text; braces are ignored, an empty text gives an empty list. A part
  // that is not a T is skipped with an error line.
  template <typename T>
  static std::vector<T> SplitStringToTList(std::string_view s);
  static std::vector<int> SplitStringToIntList(std::string_view s) {
    return SplitStringToTList<int>(s);
  }
  // {k,v};k,v}; in the map's order; an empty map gives "".
  template <typename Map>
  static std::string DicListToString(const Map& map);
  // Reads the writer's form and fully braced entries alike; stops at the first empty entry. A
  // repeated key or an unreadable entry is skipped with an error line (the first value stays).
  template <typename K, typename V>
  static std::map<K, V> SplitStringToDic(std::string_view s);

  // The configuration file at `path`: a text resource holding the Base64 form of encrypted
  // JSON. nullopt when the resource is missing or empty, or does not decrypt or parse (logged).
  static std::optional<engine::Json> ReadJsonData(std::string_view path);
  // The same mapped onto T (through its from_json); a missing or empty resource logs
  // "文件不存在：" + path.
  template <typename T>
  static std::optional<T> ReadJsonData(std::string_view path);
  // The member "data" of the JSON text mapped onto T; nullopt for an empty text or one that
  // cannot be read: logged, or said in `why` when the caller asks for it. No part of the text
  // is quoted.
  template <typename T>
  static std::optional<T> ReadBMSJson(std::string_view text, std::string* why = nullptr);

  // Turns weights into running sums in place and draws an index by them; weight 0 is never
  // chosen. An empty or all-zero array gives 0.
  static int GetRandom(std::span<int> weights);

  // Consecutive fields of the given widths read as integers: "102030" with {2,2,2} is
  // {10,20,30}. A field past the end of s or not a number reads 0 (with an error line).
  static std::vector<int> SplitNumStringToIntArray(std::string_view s, std::span<const int> poss);
  // The same fields as texts; the slots after the end of s stay empty.
  static std::vector<std::string> SplitNumStringToStringArray(std::string_view s,
                                                              std::span<const int> poss);

  // The device tier: 2 low, 1 middle, 0 high.
  static inline int PhoneType = 0;
  // The tier of a processor of `frequencyMHz` × `processorCount` with `memoryMB` of memory.
  static int PhoneTypeOf(int frequencyMHz, int processorCount, int memoryMB);
  // Sets PhoneType from the machine the game runs on.
  static void InitPhoneType();

  // One element of a list or map text.
  template <typename T>
  static std::string ToText(const T& value);
  template <typename T>
  static std::optional<T> FromText(std::string_view text);

 private:
  static std::optional<engine::Json> ReadConfigJson(std::string_view path, bool& missing);
  static std::vector<std::string_view> SplitText(std::string_view s, char separator);
  static std::string WithoutBraces(std::string_view s);
};

template <typename T>
std::string Utils::ToText(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<T>) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
  } else {
    return std::string(value);
  }
}

template <typename T>
std::optional<T> Utils::FromText(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (text == "True" || text == "true") return true;
    if (text == "False" || text == "false") return false;
    return std::nullopt;
  } else {
    static_assert(std::is_arithmetic_v<T>, "list and map elements are numbers or texts");
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
  }
}

template <typename T>
std::string Utils::ListToString(const std::vector<T>& list) {
  std::string text = "{";
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (i > 0) text += ',';
    text += ToText(list[i]);
  }
  return text + "}";
}

template <typename T>
std::vector<T> Utils::SplitStringToTList(std::string_view s) {
  std::vector<T> list;
  const std::string plain = WithoutBraces(s);
  if (plain.empty()) return list;
  for (std::string_view part : SplitText(plain, ',')) {
    if (auto value = FromText<T>(part)) {
      list.push_back(*value);
    } else {
      engine::Log::Errorf("list text \"{}\": \"{}\" cannot be read; element skipped", s, part);
    }
  }
  return list;
}

template <typename Map>
std::string Utils::DicListToString(const Map& map) {
  std::string text;
  bool first = true;
  for (const auto& [key, value] : map) {
    if (first) text += '{';
    first = false;
    text += ToText(key) + "," + ToText(value) + "};";
  }
  return text;
}

template <typename K, typename V>
std::map<K, V> Utils::SplitStringToDic(std::string_view s) {
  std::map<K, V> map;
  for (std::string_view piece : SplitText(s, ';')) {
    if (piece.empty()) break;
    const std::string entry = WithoutBraces(piece);
    std::vector<std::string_view> parts = SplitText(entry, ',');
    std::optional<K> key = parts.size() >= 2 ? FromText<K>(parts[0]) : std::nullopt;
    std::optional<V> value = parts.size() >= 2 ? FromText<V>(parts[1]) : std::nullopt;
    if (!key || !value) {
      engine::Log::Errorf("map text \"{}\": entry \"{}\" cannot be read; skipped", s, piece);
      continue;
    }
    if (!map.emplace(std::move(*key), std::move(*value)).second) {
      engine::Log::Errorf("map text \"{}\": key \"{}\" repeats; the first value stays", s,
                          parts[0]);
    }
  }
  return map;
}

template <typename T>
std::optional<T> Utils::ReadJsonData(std::string_view path) {
  bool missing = false;
  std::optional<engine::Json> json = ReadConfigJson(path, missing);
  if (missing) engine::Log::Error("文件不存在：" + std::string(path));
  if (!json) return std::nullopt;
  try {
    return json->template get<T>();
  } catch (const engine::Json::exception& e) {
    engine::Log::Errorf("{}: the table does not fit its rows: {}", path, e.what());
    return std::nullopt;
  }
}

template <typename T>
std::optional<T> Utils::ReadBMSJson(std::string_view text, std::string* why) {
  const auto fail = [why](std::string reason) -> std::optional<T> {
    if (why) {
      *why = std::move(reason);
    } else {
      engine::Log::Error("remote configuration " + reason);
    }
    return std::nullopt;
  };
  if (text.empty()) return fail("is empty");
  engine::Json json;
  try {
    json = engine::Json::parse(text);
  } catch (const engine::Json::parse_error& e) {
    return fail("is not JSON (broken at byte " + std::to_string(e.byte) + ")");
  } catch (const engine::Json::exception&) {
    return fail("holds a number too large to read");
  }
  if (!json.is_object() || !json.contains("data")) return fail("has no member \"data\"");
  try {
    return json["data"].template get<T>();
  } catch (const engine::Json::exception& e) {
    // The library's own prefix ("[json.exception.type_error.302] ") says nothing useful.
    std::string message = e.what();
    if (const auto end = message.find("] "); end != std::string::npos) message.erase(0, end + 2);
    return fail("\"data\" cannot be read: " + message);
  }
}

}  // namespace Orvane
