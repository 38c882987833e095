#pragma once

#include <string>
#include <string_view>

namespace engine {

// The language the device is set to, as the engine names it.
enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};

// "Chinese", "ChineseSimplified", "English", … ("Unknown" for Unknown).
std::string_view SystemLanguageName(SystemLanguage language);

// The language of a locale name such as "zh_CN.UTF-8", "en_US", "zh-Hant-TW" or "pt"; Chinese
// is told apart by script or region where the locale says it. Unknown for "C", "POSIX", empty
// text and languages not listed.
SystemLanguage LanguageOfLocale(std::string_view locale);

// The two- or three-letter language code of a locale name, lower case: "zh" for "zh_CN.UTF-8";
// empty for "C", "POSIX" and empty text.
std::string LanguageCodeOfLocale(std::string_view locale);

}  // namespace engine
