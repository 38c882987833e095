#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

// The tunable settings of the program. Every setting is declared once, with its default, a
// description and an optional validation; a settings file (JSON object) or the command line
// overrides the defaults. A wrong value costs one line and keeps the default.
class Settings {
 public:
  struct Declaration {
    std::string key;
    Json defaultValue;
    std::string description;
    // Extra validation beyond "same JSON type as the default"; sets `why` when it fails.
    std::function<bool(const Json& value, std::string& why)> validate;
  };

  // Declares a setting; declaring the same key again replaces the declaration.
  static void Declare(Declaration declaration);
  static bool IsDeclared(std::string_view key);
  static const std::vector<Declaration>& Declarations();

  // The value in force (override or default); null for an undeclared key.
  static const Json& Get(std::string_view key);
  static std::string GetString(std::string_view key);
  static double GetNumber(std::string_view key);
  static bool GetBool(std::string_view key);

  // Overrides one setting; false and `why` when the key is unknown or the value invalid.
  static bool Set(std::string_view key, const Json& value, std::string* why = nullptr);
  // Reads a JSON object of overrides. A file that is missing or not a JSON object: false and
  // one error line. Unknown keys and invalid values: one line each, the rest is taken.
  static bool LoadFile(const std::filesystem::path& path);
  // Drops all overrides (declarations stay).
  static void ResetOverrides();
};

}  // namespace engine
