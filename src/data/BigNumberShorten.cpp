/*
 * Formats a shortened amount as the bracketed text that NumUtils splits up again, first stepping a
 * value below one down by a single unit.
 */
#include "data/BigNumberShorten.h"

#include "data/NumUtils.h"

namespace Orvane {

void BigNumberShorten::UpdateUnit() {
  if (Value < 1.0 && Unit > 0) {
    Unit -= 1;
    Value *= 1000.0;
  }
}

std::string BigNumberShorten::ToString2() {
  UpdateUnit();
  const std::string& name = NumUtils::TB[static_cast<std::size_t>(Unit)];
  return "[{" + std::to_string(Unit) + "," + NumUtils::DoubleToString(Value) + ",t" + name + "," +
         name + "}]";
}

}  // namespace Orvane
