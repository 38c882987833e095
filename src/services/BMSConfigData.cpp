#include "services/BMSConfigData.h"

#include <string>
#include <type_traits>

namespace Orvane {

namespace {

[[noreturn]] void Wrong(const engine::Json& value, const char* key, const char* expected) {
  throw engine::Json::type_error::create(
      302, std::string("member \"") + key + "\" must be " + expected, &value);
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
  } else if constexpr (std::is_same_v<T, int>) {
    if (!v.is_number_integer()) Wrong(v, key, "a whole number");
    out = v.get<int>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!v.is_string()) Wrong(v, key, "a text");
    out = v.get<std::string>();
  } else {
    // A null list is the serialiser's way of writing "none".
    if (v.is_null()) return;
    if (!v.is_array()) Wrong(v, key, "a list of texts");
    for (const auto& e : v) {
      if (!e.is_string()) Wrong(v, key, "a list of texts");
    }
    out = v.get<std::vector<std::string>>();
  }
}

}  // namespace

void from_json(const engine::Json& json, BMSConfigData& data) {
  if (!json.is_object()) {
    throw engine::Json::type_error::create(302, "\"data\" must be an object", &json);
  }
  Take(json, "Channel", data.Channel);
  Take(json, "IsAuditing", data.IsAuditing);
  Take(json, "IsShowBannerAd", data.IsShowBannerAd);
  Take(json, "LvUpFulAdFrequency", data.LvUpFulAdFrequency);
  Take(json, "IOSCommentPopupBID", data.IOSCommentPopupBID);
  Take(json, "IOSCommentPopupPercent", data.IOSCommentPopupPercent);
  Take(json, "RewardADCode", data.RewardADCode);
  Take(json, "BoxRemdorID", data.BoxRemdorID);
  Take(json, "AdChannel", data.AdChannel);
  Take(json, "AdBoxTime", data.AdBoxTime);
}

}  // namespace Orvane
