/*
 * Decides whether a key and its text may be stored in the save, by actually loading the text as
 * the record the key names. A few keys with rules of their own are tested first. For the others,
 * the trailing number is cut off, the remaining name picks a check from a table, and that check
 * parses the record and compares its own key with the one it is stored under.
 */
#include "app/SaveRecords.h"

#include <charconv>
#include <cstdint>
#include <functional>
#include <map>

#include "data/MasterNewHandData.h"
#include "data/RotaryTableData.h"
#include "data/SettingData.h"
#include "data/TimeAway.h"
#include "data/UserData.h"
#include "data/UserGameData.h"
#include "economy/EconomyRecords.h"
#include "engine/core/Json.h"
#include "features/tasks/TaskData.h"
#include "services/SystemUtils.h"
#include "services/TrackData.h"
#include "services/UMManager.h"

namespace app {

namespace {

using Check = std::function<bool(std::string_view key, const engine::Json&, std::string&)>;

// Makes the check for one record class. Loading into a fresh record proves the text readable, and
// comparing keys then catches a record filed under the wrong number: one whose own key is
// "TaskData2" is refused under "TaskData3".
template <typename T>
Check Kind() {
  return [](std::string_view key, const engine::Json& json, std::string& why) {
    T record;
    if (!record.FromJson(json, why)) return false;
    if (record.TableKey() != key) {
      why = "its key member does not match its key";
      return false;
    }
    return true;
  };
}

// Names here are record keys without their number. The transparent comparison, std::less<>, allows
// lookups by string_view without building a string. A record class missing from this table makes
// its records fail the check.
const std::map<std::string, Check, std::less<>>& Kinds() {
  static const std::map<std::string, Check, std::less<>> kinds = {
      {"UserData", Kind<Orvane::UserData>()},
      {"UserGameData", Kind<Orvane::UserGameData>()},
      {"SettingData", Kind<Common::SettingData>()},
      {"ClockData", Kind<Orvane::ClockData>()},
      {"TrackData", Kind<Orvane::TrackData>()},
      {"OVPortData", Kind<Orvane::OVPortData>()},
      {"OVDockData", Kind<Orvane::OVDockData>()},
      {"OVParkData", Kind<Orvane::OVParkData>()},
      {"OVManagerData", Kind<Orvane::OVManagerData>()},
      {"ManagerData", Kind<Orvane::ManagerData>()},
      {"DecorationData", Kind<Orvane::DecorationData>()},
      {"MasterNewHandData", Kind<Orvane::MasterNewHandData>()},
      {"TaskData", Kind<Orvane::TaskData>()},
      {"RotaryTableData", Kind<Orvane::RotaryTableData>()},
  };
  return kinds;
}

}  // namespace

// Expects the bare name: "UserGameData" is known, "UserGameData0" is not.
bool IsSavedRecordKind(std::string_view kind) { return Kinds().count(kind) > 0; }

bool CheckSavedRecord(std::string_view key, std::string_view text, std::string& why) {
  if (key == Orvane::SystemUtils::kPrivacyKey) {
    if (text == "1") return true;
    why = "the consent is not \"1\"";
    return false;
  }
  if (key == Orvane::UMManager::strUserCreateTime) {
    std::int64_t seconds = 0;
    // The parse must use the whole text, so trailing characters fail, as do negative and
    // overflowing numbers.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (!text.empty() && ec == std::errc() && end == text.data() + text.size() && seconds >= 0)
      return true;
    why = "the first-start time is not a number of seconds";
    return false;
  }
  // Unreadable records the game kept aside travel as they are.
  if (key.find(".corrupt") != std::string_view::npos) return true;
  // Finds where the trailing digits begin. For "UserGameData0" end becomes 12, leaving
  // "UserGameData" to look up.
  std::size_t end = key.size();
  while (end > 0 && key[end - 1] >= '0' && key[end - 1] <= '9') --end;
  auto kind = Kinds().find(key.substr(0, end));
  // If end never moved, the key has no number and is refused even when its name is a known kind.
  if (end == key.size() || kind == Kinds().end()) {
    why = "no record of the game has this key";
    return false;
  }
  std::string error;
  const std::optional<engine::Json> json = engine::ParseJson(text, &error);
  if (!json) {
    why = "the record text is not JSON";
    return false;
  }
  return kind->second(key, *json, why);
}

}  // namespace app
