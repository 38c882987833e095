// The pair-list amount text of saved records and tables.
#include "FuzzSupport.h"
#include "data/AmountText.h"
#include "data/NumUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::string_view text = fuzz::Text(data, size);
  const Orvane::BigNumber number = Orvane::NumUtils::Parse(text);
  Orvane::NumUtils::SimpleToNormalValue(number);
  std::string why;
  if (Orvane::AmountText::IsReadable(text, why)) {
    // What the game writes back of a readable amount is readable again.
    const std::string written = number.ToStringWithoutUnit();
    fuzz::Require(Orvane::AmountText::IsReadable(written, why));
  }
  return 0;
}
