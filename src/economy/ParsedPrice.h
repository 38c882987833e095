#pragma once

#include <string>
#include <vector>

#include "data/BigNumber.h"
#include "data/NumUtils.h"

namespace Orvane {

// One entry of a table's price column, parsed and multiplied by a factor, made again only when
// another entry or factor is asked for: a ticket's value is asked for at every sale, but its
// level and bonuses change seldom.
class ParsedPrice {
 public:
  const BigNumber& At(const std::vector<std::string>& texts, std::size_t index,
                      float factor) const {
    if (&texts != texts_ || index != index_ || factor != factor_) {
      value_ = NumUtils::Parse(texts[index]);
      if (factor != 1.0f) value_.Multiple(factor);
      texts_ = &texts;
      index_ = index;
      factor_ = factor;
    }
    return value_;
  }

 private:
  mutable const std::vector<std::string>* texts_ = nullptr;
  mutable std::size_t index_ = 0;
  mutable float factor_ = 0.0f;
  mutable BigNumber value_;
};

}  // namespace Orvane
