#pragma once

#include <string>

namespace Orvane {

// What a loading screen shows: a title, a tip and the progress as a fraction.
struct UILoadingArg {
  std::string title;
  std::string tips;
  float progress = 0.0f;

  // "title:{0}, tips:{1}, progress:{2}".
  std::string ToString() const;
};

}  // namespace Orvane
