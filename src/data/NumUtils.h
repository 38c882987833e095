#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/BigNumber.h"

namespace Orvane {

// Unit names and the text forms of BigNumber: the pair-list text of tables and saved records
// ("{0,500}", "[{tM,1.5},{tK,20}]") and the display texts ("1.2K").
class NumUtils {
 public:
  static constexpr int BASE = 1000;
  // Unit name by group index: "", K, M, B, T, aa … zz, AA … ZZ.
  static const std::array<std::string, BigNumber::kMaxGroups> TB;

  // Reads pair-list text. Pairs that cannot be read are skipped (with a warning for a value
  // that is not a number or is negative); text without usable pairs gives a number with no
  // groups. Each value is read as the decimal it is written as; digits below one unit of
  // group 0 are dropped, and an amount at or beyond 1000^57 is kept at the largest value.
  static BigNumber Parse(std::string_view s);
  // Reads pair-list text strictly: true and the number in `out` when the whole text is
  // "[...]" or a bare list of one or more "{unit,value}" pairs, every unit a group index, "t"
  // and an index, or "t" and a unit name, and every value a non-negative decimal number.
  // "[]" is zero groups. Anything else, an empty text or a negative value included, gives
  // false and leaves `out` as it was.
  static bool TryParse(std::string_view s, BigNumber& out);
  // The pair texts of s, brackets and braces removed: "[{0,1},{tK,2}]" gives "0,1", "tK,2".
  static std::vector<std::string> SplitString(std::string_view s);

  // Short display text, one truncated decimal and the unit: 1234 is "1.2K", 500 is "500".
  static std::string SimpleToNormalValue(const BigNumber& v);
  // Display text with two rounded decimals: 1234 is "1.23K".
  static std::string ToNormalValue(const BigNumber& v);
  // Plain decimal integer text of the top two groups: 7456123 is "7456000".
  static std::string ToLongIntString(const BigNumber& v);

  // s as a number rounded (half to even) to two decimals; "0" when s is not a number.
  static std::string FormatNum(std::string_view s);
  // Part `index` of a ToString2 text: 1 the value, 2 the unit name ("" for unit 0).
  static std::string GetGoldString(std::string_view source, int index);
  static std::string GetGoldString2(std::string_view source);
  static std::string GetGoldName(int unit);
  // Index of a unit name in TB, or -1.
  static int FindUnit(std::string_view name);

  // Shortest text that reads back as the same value, in the general numeric format
  // (scientific from 1E+15 on, or below 1E-05).
  static std::string DoubleToString(double value);
  // The same for a single-precision value (scientific from 1E+07 on).
  static std::string FloatToString(float value);
};

}  // namespace Orvane
