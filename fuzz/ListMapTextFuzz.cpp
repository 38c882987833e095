// The list {a,b,c} and map {k,v};k,v}; texts of saved records.
#include "FuzzSupport.h"
#include "data/Utils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Quiet();
  const std::string_view text = fuzz::Text(data, size);
  using Orvane::Utils;
  const auto ints = Utils::SplitStringToTList<int>(text);
  Utils::SplitStringToTList<float>(text);
  Utils::SplitStringToTList<std::string>(text);
  const auto map = Utils::SplitStringToDic<std::string, int>(text);
  Utils::SplitStringToDic<int, int>(text);
  // The writers' forms read back as the same values.
  fuzz::Require(Utils::SplitStringToTList<int>(Utils::ListToString(ints)) == ints);
  bool plainKeys = true;
  for (const auto& [key, value] : map)
    plainKeys = plainKeys && key.find_first_of("{},;") == std::string::npos && !key.empty();
  if (plainKeys)
    fuzz::Require((Utils::SplitStringToDic<std::string, int>(Utils::DicListToString(map)) == map));
  return 0;
}
