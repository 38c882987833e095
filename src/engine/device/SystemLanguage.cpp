/*
 * Turns a locale name into a language and a language into its name, both through one constant
 * table. A locale is first cut down to its lower-case language code. The code "zh" is then settled
 * by the script or region parts that follow it; other codes are looked up in the table. The name
 * lookup goes the other way and matches on the enum value. No state changes between calls, so they
 * can come in any order.
 */
#include "engine/device/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace {

struct Entry {
  std::string_view code;
  SystemLanguage language;
  std::string_view name;
};

// Norwegian has three rows, one per code. The name lookup returns the first row that matches, so
// rows sharing a language must also share a name.
constexpr std::array kLanguages = {
    Entry{"ar", SystemLanguage::Arabic, "Arabic"},
    Entry{"zh", SystemLanguage::Chinese, "Chinese"},
    Entry{"", SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    Entry{"", SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    Entry{"cs", SystemLanguage::Czech, "Czech"},
    Entry{"da", SystemLanguage::Danish, "Danish"},
    Entry{"nl", SystemLanguage::Dutch, "Dutch"},
    Entry{"en", SystemLanguage::English, "English"},
    Entry{"fi", SystemLanguage::Finnish, "Finnish"},
    Entry{"fr", SystemLanguage::French, "French"},
    Entry{"de", SystemLanguage::German, "German"},
    Entry{"el", SystemLanguage::Greek, "Greek"},
    Entry{"he", SystemLanguage::Hebrew, "Hebrew"},
    Entry{"hu", SystemLanguage::Hungarian, "Hungarian"},
    Entry{"id", SystemLanguage::Indonesian, "Indonesian"},
    Entry{"it", SystemLanguage::Italian, "Italian"},
    Entry{"ja", SystemLanguage::Japanese, "Japanese"},
    Entry{"ko", SystemLanguage::Korean, "Korean"},
    Entry{"nb", SystemLanguage::Norwegian, "Norwegian"},
    Entry{"nn", SystemLanguage::Norwegian, "Norwegian"},
    Entry{"no", SystemLanguage::Norwegian, "Norwegian"},
    Entry{"pl", SystemLanguage::Polish, "Polish"},
    Entry{"pt", SystemLanguage::Portuguese, "Portuguese"},
    Entry{"ro", SystemLanguage::Romanian, "Romanian"},
    Entry{"ru", SystemLanguage::Russian, "Russian"},
    Entry{"es", SystemLanguage::Spanish, "Spanish"},
    Entry{"sv", SystemLanguage::Swedish, "Swedish"},
    Entry{"th", SystemLanguage::Thai, "Thai"},
    Entry{"tr", SystemLanguage::Turkish, "Turkish"},
    Entry{"uk", SystemLanguage::Ukrainian, "Ukrainian"},
    Entry{"vi", SystemLanguage::Vietnamese, "Vietnamese"},
};

std::string Lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char matters: std::tolower is undefined for negative values other than
  // EOF, and a plain char may be negative.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Splits "zh_Hant_TW.UTF-8@mod" into its lower-case parts after the language: {"hant", "tw"}.
std::vector<std::string> Qualifiers(std::string_view locale) {
  // The encoding and modifier are cut off first, so the dash in "UTF-8" is not taken for a
  // separator.
  locale = locale.substr(0, locale.find_first_of(".@"));
  std::vector<std::string> parts;
  std::size_t start = locale.find_first_of("_-");
  while (start != std::string_view::npos) {
    const std::size_t end = locale.find_first_of("_-", start + 1);
    // For the last part `end` is npos, which leaves a very large length; substr then stops at the
    // end of the text.
    parts.push_back(Lower(locale.substr(start + 1, end - start - 1)));
    start = end;
  }
  return parts;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  for (const Entry& e : kLanguages)
    if (e.language == language) return e.name;
  return "Unknown";
}

std::string LanguageCodeOfLocale(std::string_view locale) {
  // Without a separator the search gives npos and substr takes the whole text, so "pt" stays "pt".
  std::string code = Lower(locale.substr(0, locale.find_first_of("_-.@")));
  if (code == "c" || code == "posix") return {};
  return code;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::string code = LanguageCodeOfLocale(locale);
  if (code.empty()) return SystemLanguage::Unknown;
  if (code == "zh") {
    // The first recognised part decides, and unknown parts are passed over: "zh_Hant_CN" is
    // Traditional because the script stands before the region.
    for (const std::string& part : Qualifiers(locale)) {
      if (part == "hans" || part == "cn" || part == "sg") return SystemLanguage::ChineseSimplified;
      if (part == "hant" || part == "tw" || part == "hk" || part == "mo")
        return SystemLanguage::ChineseTraditional;
    }
    return SystemLanguage::Chinese;
  }
  const auto it = std::find_if(kLanguages.begin(), kLanguages.end(),
                               [&](const Entry& e) { return !e.code.empty() && e.code == code; });
  return it != kLanguages.end() ? it->language : SystemLanguage::Unknown;
}

}  // namespace engine
