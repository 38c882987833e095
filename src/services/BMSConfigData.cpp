/*
 * Converts a JSON object into the remote configuration record, with strict checks of kind, range
 * and length. from_json hands each member to Take or Range, which leave the field untouched when
 * the key is absent and otherwise check the value. A refused member leaves through Wrong, which
 * throws a type_error naming the key. Fields are written one after another, so a throw midway
 * leaves the earlier ones already changed in the record passed in.
 */
#include "services/BMSConfigData.h"

#include <string>
#include <type_traits>

namespace Orvane {

namespace {

[[noreturn]] void Wrong(const engine::Json& value, const char* key, const char* expected) {
  throw engine::Json::type_error::create(
      302, std::string("member \"") + key + "\" must be " + expected, &value);
}

// Whole numbers and texts are kept within what the game can use; a value outside is refused.
constexpr long long kMaxNumber = 1000000;
constexpr std::size_t kMaxText = 256;
constexpr std::size_t kMaxList = 64;

// Cuts a large unsigned value to kMaxNumber + 1 before the signed read, since one beyond the long
// long range would turn negative. 18446744073709551615 becomes 1000001, which the ranges used
// below all refuse.
long long Whole(const engine::Json& v) {
  if (v.is_number_unsigned() &&
      v.get<unsigned long long>() > static_cast<unsigned long long>(kMaxNumber))
    return kMaxNumber + 1;
  return v.get<long long>();
}

// Both bounds are allowed: with 0 to 100, 100 passes and 101 throws. A number written as 50.0 is a
// float in JSON terms and is refused as well.
void Range(const engine::Json& json, const char* key, int& out, long long low, long long high) {
  auto it = json.find(key);
  if (it == json.end()) return;
  if (!it->is_number_integer()) Wrong(*it, key, "a whole number");
  const long long value = Whole(*it);
  if (value < low || value > high)
    Wrong(*it, key, ("between " + std::to_string(low) + " and " + std::to_string(high)).c_str());
  // The limits passed in below fit in an int, so the cast loses nothing.
  out = static_cast<int>(value);
}

void CheckText(const engine::Json& v, const char* key, const std::string& text) {
  if (text.size() > kMaxText)
    Wrong(v, key, ("at most " + std::to_string(kMaxText) + " characters long").c_str());
}

// Members are read strictly: a number where a flag belongs is a wrong shape, not a flag.
template <typename T>
void Take(const engine::Json& json, const char* key, T& out) {
  auto it = json.find(key);
  if (it == json.end()) return;
  const engine::Json& v = *it;
  if constexpr (std::is_same_v<T, bool>) {
    if (!v.is_boolean()) Wrong(v, key, "true or false");
    out = v.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) Wrong(v, key, "a text");
    out = v.get<std::string>();
    CheckText(v, key, out);
  } else {
    // A null list is the serialiser's way of writing "none".
    if (v.is_null()) return;
    if (!v.is_array()) Wrong(v, key, "a list of texts");
    // Size and element kinds are checked before the copy, so a list refused here leaves out as it
    // was; text lengths are checked only after it.
    if (v.size() > kMaxList)
      Wrong(v, key, ("a list of at most " + std::to_string(kMaxList) + " texts").c_str());
    for (const auto& e : v) {
      if (!e.is_string()) Wrong(v, key, "a list of texts");
    }
    out = v.get<std::vector<std::string>>();
    for (const std::string& text : out) CheckText(v, key, text);
  }
}

}  // namespace

// The JSON library finds this function by argument-dependent lookup, so it must stay in the
// namespace of BMSConfigData.
void from_json(const engine::Json& json, BMSConfigData& data) {
  if (!json.is_object()) {
    throw engine::Json::type_error::create(302, "\"data\" must be an object", &json);
  }
  Take(json, "Channel", data.Channel);
  Take(json, "IsAuditing", data.IsAuditing);
  Take(json, "IsShowBannerAd", data.IsShowBannerAd);
  Range(json, "LvUpFulAdFrequency", data.LvUpFulAdFrequency, 0, 1000);
  Range(json, "IOSCommentPopupBID", data.IOSCommentPopupBID, 0, kMaxNumber);
  Range(json, "IOSCommentPopupPercent", data.IOSCommentPopupPercent, 0, 100);
  Take(json, "RewardADCode", data.RewardADCode);
  Take(json, "BoxRemdorID", data.BoxRemdorID);
  Take(json, "AdChannel", data.AdChannel);
  Range(json, "AdBoxTime", data.AdBoxTime, 0, 86400);
}

}  // namespace Orvane
