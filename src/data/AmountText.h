#pragma once

#include <string>
#include <string_view>

namespace Orvane {

// Whether a saved amount's pair-list text can be read as the game writes it: one pair
// "{unit,value}" or a bracketed list of them ("[{tK,20},{0,500}]", "[]" for zero), each unit a
// group index below the top group, "t" with one or "t" with a unit name, each value a finite
// number of 0 or more and below 10^15. A text that fails is an unreadable record, never an amount
// of 0.
class AmountText {
 public:
  static bool IsReadable(std::string_view text, std::string& why);
};

}  // namespace Orvane
