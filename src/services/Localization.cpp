/*
 * Fills the key-to-text table from one language file at a time and serves lookups from it.
 * SetLanguage empties the table, has Load read the requested file and turns to the fallback when
 * that fails, then notifies the listeners, so they look their texts up in a finished table. Load
 * itself only adds entries, so clearing is left to its caller. Lookups with arguments pass the
 * stored text through Format, which depends on no instance state.
 */
#include "services/Localization.h"

#include "data/Utils.h"
#include "engine/core/Log.h"

namespace Orvane {

bool Localization::Load(const std::string& language) {
  const std::string path = std::string(kLanguageFolder) + language;
  std::optional<engine::Json> rows = Utils::ReadJsonData(path);
  if (!rows) return false;
  if (!rows->is_array()) {
    engine::Log::Error("language file " + path + " is not a list of rows");
    return false;
  }
  // One bad row is logged and skipped, so it doesn't cost the rest of the file. An empty array
  // counts as a successful load.
  for (const auto& row : *rows) {
    // A row is [key, text] or {"key": key, "text": text}: its first two elements in order.
    const engine::Json* first = nullptr;
    const engine::Json* second = nullptr;
    if ((row.is_array() || row.is_object()) && row.size() >= 2) {
      auto it = row.begin();
      first = &*it;
      second = &*++it;
    }
    // Both pointers are set together, so testing the first for null also covers the second.
    if (!first || !first->is_string() || !second->is_string()) {
      engine::Log::Error("language file " + path +
                         ": a row is not a key and a text: " + engine::DumpJson(row));
      continue;
    }
    const std::string key = first->get<std::string>();
    // emplace leaves an existing entry untouched and returns false in its second member, which is
    // how a repeated key is noticed.
    if (!keyValues.emplace(key, second->get<std::string>()).second) {
      engine::Log::Error("language file " + path + ": key \"" + key +
                         "\" is given twice; the first text stays");
    }
  }
  // Set only once the rows have been read, so after two failed loads the code stays empty.
  m_language = language;
  return true;
}

void Localization::SetLanguage(const std::string& language) {
  keyValues.clear();
  m_language.clear();
  if (!Load(language)) {
    engine::Log::Warning("language \"" + language + "\" cannot be read; using \"" +
                         std::string(kFallbackLanguage) + "\"");
    keyValues.clear();
    if (!Load(std::string(kFallbackLanguage))) {
      engine::Log::Error(
          "the fallback language file cannot be read either; texts show their "
          "placeholders");
      keyValues.clear();
    }
  }
  // Runs after a fallback or a complete failure too, since the old texts are gone in each case and
  // listeners must look theirs up again.
  OnLanguageChange.Invoke();
}

std::string Localization::GetValue(std::string_view key) const {
  auto it = keyValues.find(std::string(key));
  return it == keyValues.end() ? std::string(kMissing) : it->second;
}

std::string Localization::GetValue(std::string_view key,
                                   const std::vector<std::string>& args) const {
  auto it = keyValues.find(std::string(key));
  // Returned without formatting, so the "{0}" of a missing key stays visible even when args has a
  // first element.
  if (it == keyValues.end()) return std::string(kMissing);
  return Format(it->second, args);
}

// Scans once from left to right. Inserted arguments are not scanned again, so an argument that
// contains "{1}" appears as it is.
std::string Localization::Format(std::string_view text, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '{') {
      const std::size_t close = text.find('}', i + 1);
      // Requires at least one character between the braces, so "{}" is copied as plain text.
      if (close != std::string_view::npos && close > i + 1) {
        std::size_t index = 0;
        bool digits = true;
        for (std::size_t k = i + 1; k < close && digits; ++k) {
          // The distance limit allows at most five digits, which keeps index at 99999 or below and
          // free of overflow. For "{12}" the distance is 3 and index goes 0, 1, 12.
          digits = text[k] >= '0' && text[k] <= '9' && close - i <= 6;
          if (digits) index = index * 10 + static_cast<std::size_t>(text[k] - '0');
        }
        // With the single argument "3", "{0} of {1}" becomes "3 of {1}", because index 1 is past
        // the end of args.
        if (digits && index < args.size()) {
          out += args[index];
          i = close + 1;
          continue;
        }
      }
    }
    // Copies just this character, so a brace that opens no placeholder doesn't hide a later one:
    // "{{0}" with "a" gives "{a".
    out += text[i];
    ++i;
  }
  return out;
}

}  // namespace Orvane
