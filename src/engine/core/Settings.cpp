/*
 * Resolves a setting by looking first among the overrides and then among the declared defaults,
 * both held in one process-wide state. Overrides enter through Set, which checks the key, the kind
 * of value and the validator before storing; LoadFile passes each member of a JSON object through
 * it. Settings must therefore be declared before a file is loaded, or their keys are refused as
 * unknown.
 */
#include "engine/core/Settings.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct SettingsState {
  std::vector<Settings::Declaration> declarations;
  // The transparent comparison lets find take a string_view without building a string.
  std::map<std::string, Json, std::less<>> overrides;
};

SettingsState& State() {
  static SettingsState state;
  return state;
}

// The pointer leads into the declarations vector and holds only until the next Declare, which may
// move the elements.
const Settings::Declaration* FindDeclaration(std::string_view key) {
  for (const auto& d : State().declarations)
    if (d.key == key) return &d;
  return nullptr;
}

bool SameKind(const Json& a, const Json& b) {
  // A fractional default accepts a whole number, but not the reverse: default 2.5 takes 3, default
  // 3 refuses 2.5. Signed and unsigned integers count as the same kind, although their JSON types
  // differ.
  if (a.is_number() && b.is_number()) return !(a.is_number_integer() && b.is_number_float());
  return a.type() == b.type();
}

const char* KindName(const Json& j) {
  if (j.is_boolean()) return "true or false";
  // Must come before the general number test, which is true for whole numbers too.
  if (j.is_number_integer()) return "a whole number";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a text";
  if (j.is_array()) return "a list";
  if (j.is_object()) return "an object";
  return "null";
}
}  // namespace

void Settings::Declare(Declaration declaration) {
  for (auto& d : State().declarations) {
    if (d.key == declaration.key) {
      // Keeps the setting's place in the list. An override already stored under the key stays in
      // force.
      d = std::move(declaration);
      return;
    }
  }
  State().declarations.push_back(std::move(declaration));
}

bool Settings::IsDeclared(std::string_view key) { return FindDeclaration(key) != nullptr; }

const std::vector<Settings::Declaration>& Settings::Declarations() { return State().declarations; }

// Returns a reference into the stored state, so copy the value if it must outlive a later Set,
// Declare or ResetOverrides. The static null gives undeclared keys something lasting to refer to.
const Json& Settings::Get(std::string_view key) {
  static const Json null;
  if (auto it = State().overrides.find(key); it != State().overrides.end()) return it->second;
  if (const Declaration* d = FindDeclaration(key)) return d->defaultValue;
  return null;
}

std::string Settings::GetString(std::string_view key) {
  const Json& v = Get(key);
  return v.is_string() ? v.get<std::string>() : std::string();
}

double Settings::GetNumber(std::string_view key) {
  const Json& v = Get(key);
  return v.is_number() ? v.get<double>() : 0.0;
}

bool Settings::GetBool(std::string_view key) {
  const Json& v = Get(key);
  return v.is_boolean() && v.get<bool>();
}

bool Settings::Set(std::string_view key, const Json& value, std::string* why) {
  const Declaration* d = FindDeclaration(key);
  std::string reason;
  if (!d) {
    reason = "unknown setting";
  } else if (!SameKind(d->defaultValue, value)) {
    // The kind is checked before the validator runs, so a validator only sees values of its
    // default's kind.
    reason = std::string("expected ") + KindName(d->defaultValue);
  } else if (d->validate && !d->validate(value, reason)) {
    if (reason.empty()) reason = "invalid value";
  } else {
    State().overrides.insert_or_assign(std::string(key), value);
    return true;
  }
  if (why) *why = reason;
  return false;
}

bool Settings::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::Error("settings file " + path.string() + " cannot be read");
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  std::string error;
  auto json = ParseJson(buffer.str(), &error);
  // Valid JSON that is not an object, such as a list, leaves `error` empty, and the message then
  // ends without a parser reason.
  if (!json || !json->is_object()) {
    Log::Error("settings file " + path.string() + " is not a JSON object" +
               (error.empty() ? std::string() : ": " + error));
    return false;
  }
  for (const auto& [key, value] : json->items()) {
    std::string why;
    if (!Set(key, value, &why))
      Log::Error("settings file " + path.string() + ": \"" + key + "\": " + why +
                 "; the default stays");
  }
  // True means the file was read as an object, even if some or all of its entries were refused.
  return true;
}

void Settings::ResetOverrides() { State().overrides.clear(); }

}  // namespace engine
