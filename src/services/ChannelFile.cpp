/*
 * Builds the channel description by laying two JSON sources over the built-in defaults. Load
 * starts from a default ChannelData and applies the resource file, then the setting, so where both
 * give a valid member the setting wins. Apply goes through the sections and reads each with a
 * Reader, which checks a member's kind and either writes the matching field or logs and leaves it
 * alone. One bad member therefore does not stop the others from being read.
 */
#include "services/ChannelFile.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/resources/Resources.h"

namespace Orvane {

namespace {

// Pairs the text used in JSON with its enumerator. N must equal the number of pairs: a slot left
// over would hold an empty name and the enumerator 0, and an empty text would then match it.
template <typename E, std::size_t N>
using Names = std::array<std::pair<std::string_view, E>, N>;

constexpr Names<StoreTypes, 3> kStoreTypes = {{{"normal", StoreTypes::normal},
                                               {"GooglePlay", StoreTypes::GooglePlay},
                                               {"AppStore", StoreTypes::AppStore}}};
constexpr Names<Countrys, 2> kCountrys = {{{"cn", Countrys::cn}, {"overSeas", Countrys::overSeas}}};
constexpr Names<LocaliztionType, 3> kLocalizeTypes = {{{"zhOnly", LocaliztionType::zhOnly},
                                                       {"enOnly", LocaliztionType::enOnly},
                                                       {"auto", LocaliztionType::Auto}}};
constexpr Names<AdStages, 2> kAdStages = {
    {{"normalBox", AdStages::normalBox}, {"clickGold", AdStages::clickGold}}};

// Reads the members of one section, reporting each wrong one.
class Reader {
 public:
  // Keeps only a reference to the section, so the JSON must outlive the Reader.
  Reader(const engine::Json& section, std::string source, std::string sectionName)
      : section_(section), source_(std::move(source)), name_(std::move(sectionName)) {}

  void Bool(const char* key, bool& out) const {
    // An absent member gives null and out keeps its value without a log line; the other read
    // methods follow the same rule.
    if (const engine::Json* v = Member(key)) {
      if (v->is_boolean()) {
        out = v->get<bool>();
      } else {
        Wrong(key, "true or false");
      }
    }
  }
  void Int(const char* key, int& out) const {
    if (const engine::Json* v = Member(key)) {
      if (v->is_number_integer()) {
        out = v->get<int>();
      } else {
        Wrong(key, "a whole number");
      }
    }
  }
  void Text(const char* key, std::string& out) const {
    if (const engine::Json* v = Member(key)) {
      if (v->is_string()) {
        out = v->get<std::string>();
      } else {
        Wrong(key, "a text");
      }
    }
  }
  void TextList(const char* key, std::vector<std::string>& out) const {
    if (const engine::Json* v = Member(key)) {
      bool ok = v->is_array();
      if (ok) {
        // An empty list passes and clears out. One element that is not a text refuses the whole
        // list, so no partial list is stored.
        for (const auto& e : *v) ok = ok && e.is_string();
      }
      if (ok) {
        // Replaces the list as a whole: codes from the setting do not join those from the resource
        // file.
        out = v->get<std::vector<std::string>>();
      } else {
        Wrong(key, "a list of texts");
      }
    }
  }
  // Compares the value with each pair by name or by number, so "AppStore" and 2 both give
  // StoreTypes::AppStore. Names must match in case: "appstore" ends in the log line that lists the
  // accepted names, and out stays.
  template <typename E, std::size_t N>
  void Enum(const char* key, const Names<E, N>& names, E& out) const {
    const engine::Json* v = Member(key);
    if (!v) return;
    for (const auto& [name, value] : names) {
      if ((v->is_string() && v->get<std::string>() == name) ||
          (v->is_number_integer() && v->get<int>() == static_cast<int>(value))) {
        out = value;
        return;
      }
    }
    // For Country the text becomes "one of cn overSeas".
    std::string expected = "one of";
    for (const auto& [name, value] : names) expected += " " + std::string(name);
    Wrong(key, expected);
  }
  // Only logs, so the known members are still read. The list is kept apart from the read calls in
  // Apply: a new member must be added in both places, or it is read and also logged as unknown.
  void RejectUnknown(std::initializer_list<std::string_view> known) const {
    for (const auto& [key, value] : section_.items()) {
      bool found = false;
      for (std::string_view k : known) found = found || k == key;
      if (!found) engine::Log::Error(source_ + ": unknown member \"" + Qualified(key) + "\"");
    }
  }

 private:
  // The pointer leads into the section itself and is valid only as long as that JSON is unchanged.
  const engine::Json* Member(const char* key) const {
    auto it = section_.find(key);
    return it == section_.end() ? nullptr : &*it;
  }
  // Gives the name shown in log lines: "Channel.isIAP" inside a section, plain "ad" at the top
  // level, where the section name is empty.
  std::string Qualified(std::string_view key) const {
    return name_.empty() ? std::string(key) : name_ + "." + std::string(key);
  }
  void Wrong(const char* key, const std::string& expected) const {
    engine::Log::Error(source_ + ": \"" + Qualified(key) + "\" must be " + expected +
                       "; the default stays");
  }

  const engine::Json& section_;
  std::string source_;
  std::string name_;
};

}  // namespace

void ChannelFile::DeclareSettings() {
  // Load calls this too, so a setting declared earlier at start-up is left as it is.
  if (engine::Settings::IsDeclared(kSetting)) return;
  engine::Settings::Declare({
      std::string(kSetting),
      engine::Json::object(),
      "Overrides of the build's channel description (members as in resources/Channel).",
      {},
  });
}

// Writes only members that are present and valid, so it can run several times on the same data.
// With isIAP true in the resource and only noAds true in the setting, both are true at the end.
void ChannelFile::Apply(const engine::Json& json, std::string_view source, ChannelData& data) {
  const std::string origin(source);
  if (!json.is_object()) {
    engine::Log::Error(origin +
                       ": the channel description must be a JSON object; the defaults "
                       "stay");
    return;
  }
  const Reader top(json, origin, "");
  top.RejectUnknown({"Channel", "ChannelID", "SwitchConfig", "GameSwiths", "ad"});
  top.Int("ad", data.ad);

  // Gives null for an absent section and, after a log line, for one that is not an object; either
  // way only that section is skipped.
  auto section = [&](const char* name) -> const engine::Json* {
    auto it = json.find(name);
    if (it == json.end()) return nullptr;
    if (!it->is_object()) {
      engine::Log::Error(origin + ": \"" + name + "\" must be an object; its defaults stay");
      return nullptr;
    }
    return &*it;
  };

  if (const engine::Json* s = section("Channel")) {
    const Reader r(*s, origin, "Channel");
    r.RejectUnknown({"StoreType", "Country", "LocalizeType", "showPrivacy", "showPermission",
                     "isIAP", "isTamsel", "isNewHand"});
    Channel& c = data.channel;
    r.Enum("StoreType", kStoreTypes, c.StoreType);
    r.Enum("Country", kCountrys, c.Country);
    r.Enum("LocalizeType", kLocalizeTypes, c.LocalizeType);
    r.Bool("showPrivacy", c.showPrivacy);
    r.Bool("showPermission", c.showPermission);
    r.Bool("isIAP", c.isIAP);
    r.Bool("isTamsel", c.isTamsel);
    r.Bool("isNewHand", c.isNewHand);
  }
  if (const engine::Json* s = section("ChannelID")) {
    const Reader r(*s, origin, "ChannelID");
    r.RejectUnknown({"TrackerDefine", "AdPlayerDefine", "BMSChannel", "RewardAdCode"});
    // The trackers and adPlayer members hold live objects, so they have no JSON form and stay
    // untouched here; Configs::Awake adds its tracker after loading.
    ChannelID& id = data.channelID;
    r.Int("TrackerDefine", id.TrackerDefine);
    r.Int("AdPlayerDefine", id.AdPlayerDefine);
    r.Text("BMSChannel", id.BMSChannel);
    r.TextList("RewardAdCode", id.RewardAdCode);
  }
  if (const engine::Json* s = section("SwitchConfig")) {
    const Reader r(*s, origin, "SwitchConfig");
    r.RejectUnknown({"noAds", "dontSaveData"});
    r.Bool("noAds", data.switchs.noAds);
    r.Bool("dontSaveData", data.switchs.dontSaveData);
  }
  if (const engine::Json* s = section("GameSwiths")) {
    const Reader r(*s, origin, "GameSwiths");
    r.RejectUnknown({"adStage"});
    r.Enum("adStage", kAdStages, data.gameSwiths.adStage);
  }
}

ChannelData ChannelFile::Load() {
  DeclareSettings();
  ChannelData data;
  const std::string origin = "channel file " + std::string(kResourcePath);
  // A missing or unreadable resource only costs a log line; the setting is still applied, then
  // directly over the built-in defaults.
  if (auto text = engine::Resources::LoadText(kResourcePath)) {
    std::string error;
    if (auto json = engine::ParseJson(text->text, &error)) {
      Apply(*json, origin, data);
    } else {
      engine::Log::Error(origin + " is not JSON (" + error + "); the defaults stay");
    }
  } else {
    engine::Log::Error(origin + " is missing; the defaults stay");
  }
  const engine::Json& overrides = engine::Settings::Get(kSetting);
  // The declared default is an empty object, so without overrides the second pass is skipped.
  if (overrides.is_object() && !overrides.empty()) Apply(overrides, "setting \"channel\"", data);
  return data;
}

}  // namespace Orvane
