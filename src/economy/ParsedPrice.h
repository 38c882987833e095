#pragma once

#include <string>
#include <vector>

#include "data/BigNumber.h"
#include "data/NumUtils.h"

namespace Orvane {

// The parsed amount of one entry of a table's text column, parsed again only when another
// entry is asked for: a ticket's price is read at every sale but changes only with its level.
class ParsedPrice {
 public:
  const BigNumber& At(const std::vector<std::string>& texts, std::size_t index) const {
    if (&texts != texts_ || index != index_) {
      value_ = NumUtils::Parse(texts[index]);
      texts_ = &texts;
      index_ = index;
    }
    return value_;
  }

 private:
  mutable const std::vector<std::string>* texts_ = nullptr;
  mutable std::size_t index_ = 0;
  mutable BigNumber value_;
};

}  // namespace Orvane
