#pragma once

#include <string>

namespace Orvane {

// Chooses the language by the channel's policy: "zh", "en", or the device's language.
class LanguageAdapter {
 public:
  static std::string GetLanguage();
};

}  // namespace Orvane
