#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Delegate.h"

namespace Orvane {

// The language table: player-facing texts by key, loaded from the encrypted language file
// "ConfigFile/Language/" + code: a JSON array of rows whose first element is the key and whose
// second is the text ([key, text] or {"key": key, "text": text}).
class Localization : public Singleton<Localization> {
 public:
  static constexpr std::string_view kLanguageFolder = "ConfigFile/Language/";
  static constexpr std::string_view kFallbackLanguage = "en";
  // The text of a missing key.
  static constexpr std::string_view kMissing = "{0}";

  // Loads the language (English when its file is missing or unreadable), then runs
  // OnLanguageChange. A key given twice keeps its first text (logged).
  void SetLanguage(const std::string& language);
  // The code of the file in use ("" before SetLanguage).
  const std::string& Language() const { return m_language; }

  std::string GetValue(std::string_view key) const;
  // The text with its placeholders {0}, {1}, … replaced by args in order.
  std::string GetValue(std::string_view key, const std::vector<std::string>& args) const;
  std::string AdFailText() const { return GetValue("adFail"); }
  bool HasKey(std::string_view key) const { return keyValues.count(std::string(key)) > 0; }

  // Replaces {0}, {1}, … in text; placeholders without an argument stay as written.
  static std::string Format(std::string_view text, const std::vector<std::string>& args);

  engine::Delegate<void()> OnLanguageChange;

 private:
  bool Load(const std::string& language);

  std::unordered_map<std::string, std::string> keyValues;
  std::string m_language;
};

}  // namespace Orvane
