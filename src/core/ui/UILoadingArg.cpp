/*
 * Formats a loading argument's fields as one line of text.
 */
#include "core/ui/UILoadingArg.h"

#include <fmt/format.h>

namespace Orvane {

std::string UILoadingArg::ToString() const {
  return fmt::format("title:{}, tips:{}, progress:{}", title, tips, progress);
}

}  // namespace Orvane
