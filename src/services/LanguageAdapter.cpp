/*
 * Maps the channel's language policy to a code: the two forced policies return a fixed one, while
 * Auto leaves the switch and asks SystemUtils, which caches its answer.
 */
#include "services/LanguageAdapter.h"

#include "services/Configs.h"
#include "services/SystemUtils.h"

namespace Orvane {

std::string LanguageAdapter::GetLanguage() {
  switch (Configs::ChannelConfig().LocalizeType) {
    case LocaliztionType::zhOnly:
      return "zh";
    case LocaliztionType::enOnly:
      return "en";
    case LocaliztionType::Auto:
      break;
  }
  return SystemUtils::Instance().GetSystemLanguage();
}

}  // namespace Orvane
