#pragma once

#include <string_view>

#include "data/BaseData.h"

namespace Orvane {

// Brings a saved level or counter that lies outside what its table allows back into
// [low, high] (high below low counts as low), writes the record and logs one line naming the
// record, the member and both values. A value in range is left alone. Returns the value.
int ClampToRange(BaseData& record, int& value, int low, int high, std::string_view member);

}  // namespace Orvane
