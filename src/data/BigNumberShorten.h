#pragma once

#include <string>

namespace Orvane {

// A number cut down to its top group(s) and the unit of that group, while it is formatted.
struct BigNumberShorten {
  double Value = 0.0;
  int Unit = 0;  // index into NumUtils::TB

  // Moves a value below one down by one unit (0.5K becomes 500), once.
  void UpdateUnit();
  // "[{Unit,Value,tName,Name}]" after UpdateUnit, e.g. "[{1,2.5,tK,K}]".
  std::string ToString2();
};

}  // namespace Orvane
