/*
 * Checks pair-list text without building an amount. IsReadable tells a single pair from a list,
 * and Pair consumes one pair at a time from the front of the view, handing its halves to IsUnit
 * and IsValue. The first failure ends the scan with its reason in why, which stays untouched on
 * success.
 */
#include "data/AmountText.h"

#include <charconv>
#include <cmath>

#include "data/NumUtils.h"

namespace Orvane {

namespace {

constexpr double kMaxGroupValue = 1e15;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A group the number has: units beyond the top one would overflow it.
bool IsIndex(std::string_view s) {
  int index = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), index);
  // from_chars stops at the first character it cannot use, so end must reach the end of the text:
  // "12x" parses as 12 but is refused.
  return !s.empty() && ec == std::errc() && end == s.data() + s.size() && index >= 0 &&
         index < static_cast<int>(BigNumber::kMaxGroups);
}

bool IsUnit(std::string_view unit) {
  if (IsIndex(unit)) return true;
  if (unit.empty() || unit.front() != 't') return false;
  unit.remove_prefix(1);
  return IsIndex(unit) || (!unit.empty() && NumUtils::FindUnit(unit) >= 0);
}

bool IsValue(std::string_view value, std::string& why) {
  // from_chars accepts no leading plus, so one is removed here; "++5" still fails on the second.
  if (!value.empty() && value.front() == '+') value.remove_prefix(1);
  double number = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  // from_chars also reads "inf" and "nan", which the isfinite test turns away.
  if (value.empty() || ec != std::errc() || end != value.data() + value.size() ||
      !std::isfinite(number)) {
    why = "a group value is not a number";
    return false;
  }
  if (number < 0) {
    why = "a group is negative";
    return false;
  }
  // Groups hold less than 1000; far larger values are damage, and would overflow.
  if (number >= kMaxGroupValue) {
    why = "a group is too large";
    return false;
  }
  return true;
}

// "{unit,value}" at the start of `rest`, which moves past it.
bool Pair(std::string_view& rest, std::string& why) {
  rest = Trim(rest);
  const std::size_t close = rest.find('}');
  if (rest.empty() || rest.front() != '{' || close == std::string_view::npos) {
    why = "a pair is not {unit,value}";
    return false;
  }
  // The front is '{', so close is at least 1 and close - 1 cannot wrap. For "{0,500}" close is 6
  // and inside is "0,500".
  const std::string_view inside = rest.substr(1, close - 1);
  rest.remove_prefix(close + 1);
  const std::size_t comma = inside.find(',');
  if (comma == std::string_view::npos || inside.find(',', comma + 1) != std::string_view::npos) {
    why = "a pair is not {unit,value}";
    return false;
  }
  if (!IsUnit(Trim(inside.substr(0, comma)))) {
    why = "a pair names no unit";
    return false;
  }
  return IsValue(Trim(inside.substr(comma + 1)), why);
}

}  // namespace

bool AmountText::IsReadable(std::string_view text, std::string& why) {
  std::string_view rest = Trim(text);
  if (rest.empty()) {
    why = "the amount is empty";
    return false;
  }
  if (rest.front() != '[') {
    if (!Pair(rest, why)) return false;
    if (!Trim(rest).empty()) {
      why = "text follows the pair";
      return false;
    }
    return true;
  }
  // This also refuses a lone "[", so the text has at least two characters when size() - 2 is taken
  // below.
  if (rest.back() != ']') {
    why = "the list is not closed";
    return false;
  }
  rest = Trim(rest.substr(1, rest.size() - 2));
  while (!rest.empty()) {
    if (!Pair(rest, why)) return false;
    rest = Trim(rest);
    if (rest.empty()) break;
    if (rest.front() != ',') {
      why = "pairs are not separated by commas";
      return false;
    }
    rest.remove_prefix(1);
    // Without this check "[{0,5},]" would pass, since the loop simply ends once rest is empty.
    if (Trim(rest).empty()) {
      why = "the list ends with a comma";
      return false;
    }
  }
  return true;
}

}  // namespace Orvane
