/*
 * Converts BigNumber amounts to and from text. Reading has a lenient form, Parse, which skips bad
 * pairs, and a strict one, TryParse, which rejects the whole text; both scan a value with
 * ScanValue and hand its digits to a BigNumberBuilder, which forms the sum. Writing goes either
 * straight from the groups or through the bracketed text of ToString2, which GetGoldString2 splits
 * and rounds. Plain numbers get their shortest digits from std::to_chars, and GeneralFormat
 * rearranges them.
 */
#include "data/NumUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "data/BigNumberBuilder.h"
#include "engine/core/Log.h"

namespace Orvane {

namespace {

// The range from tab to carriage return also takes in newline, vertical tab and form feed.
inline bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

inline std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  // from_chars does not accept a leading plus, so it is cut off here; a lone "+" is then empty and
  // fails.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole text must be used up: "12x" fails, yet out already holds 12 by then, so callers must
  // go by the result.
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool ParseDouble(std::string_view s, double& out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

// Empty parts are kept and an empty text gives one empty part, so the result has at least one
// element. The parts are views into s, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = s.find(separator, start);
    if (end == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }
}

// Writes the shortest round-trip digits of a value in scientific form ("7.456e+06") as
// the general numeric format: plain digits, or "d.dddE+XX" from `scientificFrom` on.
std::string GeneralFormat(std::string_view scientific, int scientificFrom) {
  std::string sign;
  if (!scientific.empty() && scientific.front() == '-') {
    sign = "-";
    scientific.remove_prefix(1);
  }
  // For "7.456e+06" the digits become "7456" and the exponent 6; the point is dropped here and
  // placed anew below.
  std::size_t e = scientific.find('e');
  std::string digits;
  for (char c : scientific.substr(0, e)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  std::string_view exponentText = scientific.substr(e + 1);
  if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
  std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

  if (exponent >= scientificFrom || exponent < -5) {
    std::string text = sign;
    text.append(digits, 0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    text.append(exponent < 0 ? "E-" : "E+");
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) text.push_back('0');
    return text.append(std::to_string(magnitude));
  }
  std::string text = sign;
  // The first digit stands at place -exponent after the point, so one zero fewer goes before it:
  // 1.5e-05 gets four zeros and becomes "0.000015".
  if (exponent < 0) {
    text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0');
    return text.append(digits);
  }
  // 7.456e+06 has seven integer places but four digits, so three zeros follow: "7456000".
  // 1.234e+01 has two integer places, so the point falls inside the digits: "12.34".
  const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integerDigits) {
    return text.append(digits).append(integerDigits - digits.size(), '0');
  }
  return text.append(digits, 0, integerDigits).append(".").append(digits, integerDigits);
}

template <typename T>
std::string ShortestText(T value, int scientificFrom) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero compares equal to zero, so it is written without a sign too.
  if (value == 0) return "0";
  // The shortest scientific form of a double needs at most 24 characters, so the buffer cannot run
  // out and result.ec needs no check.
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return GeneralFormat(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                       scientificFrom);
}

std::array<std::string, BigNumber::kMaxGroups> MakeUnitTable() {
  std::array<std::string, BigNumber::kMaxGroups> table = {"", "K", "M", "B", "T"};
  // Puts aa to zz at 5 to 30 and AA to ZZ at 31 to 56. FindUnit has the same offsets written into
  // it, so the two must change together.
  for (int i = 0; i < 26; ++i) {
    table[5 + static_cast<std::size_t>(i)] = std::string(2, static_cast<char>('a' + i));
    table[31 + static_cast<std::size_t>(i)] = std::string(2, static_cast<char>('A' + i));
  }
  return table;
}

// The group a pair's unit part names; nullopt when the pair is to be skipped.
std::optional<int> UnitIndex(std::string_view part) {
  int index = 0;
  if (part.empty()) return 0;
  // Without a leading "t" the part is an index; one that is negative or cannot be read falls back
  // to group 0, and the pair still counts.
  if (part.front() != 't') return ParseInt(part, index) ? std::max(index, 0) : 0;
  // Names are letters, indices digits: try the one the first character allows.
  std::string_view rest = part.substr(1);
  if (!rest.empty() && !(rest.front() >= 'A' && rest.front() <= 'z')) {
    if (ParseInt(rest, index)) return std::max(index, 0);
  }
  int named = NumUtils::FindUnit(rest);
  if (named >= 0) return named;
  // An unknown name that starts with a second "t", such as "ttX", drops the pair, while "tQ"
  // counts as group 0. "ttt" does not get this far: it was found above as unit tt.
  if (!rest.empty() && rest.front() == 't') return std::nullopt;
  return 0;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// A decimal index; indices far beyond the unit table all mean "too large".
long long DigitsValue(std::string_view s) {
  long long value = 0;
  // Capping at every step keeps the next product near ten million, so a digit string of any length
  // cannot overflow.
  for (char c : s) value = std::min<long long>(value * 10 + (c - '0'), 1'000'000);
  return value;
}

// The unit part of a pair in the strict form: an index, "t" and an index, or "t" and a name.
bool StrictUnit(std::string_view part, long long& group) {
  if (AllDigits(part)) {
    group = DigitsValue(part);
    return true;
  }
  if (part.empty() || part.front() != 't') return false;
  const std::string_view rest = part.substr(1);
  if (AllDigits(rest)) {
    group = DigitsValue(rest);
    return true;
  }
  // An empty name is unit 0, so "t" alone passes as group 0. For an unknown name group is left at
  // -1 and must not be used.
  const int named = NumUtils::FindUnit(rest);
  group = named;
  return named >= 0;
}

enum class ValueKind { Number, NotNumber, Negative };

// A plain decimal number: digits, an optional point and more digits, an optional exponent.
struct DecimalText {
  // Both parts are views into the scanned text, which must outlive them. Either may be empty, as
  // in ".5" or "5.", but a scan that gives Number has digits in at least one.
  std::string_view whole;
  std::string_view fraction;
  long long exponent = 0;
};

// Fraction and exponent are written only when the text has them, so out must come in freshly
// constructed. The sign is not stored in out; it shows only in the returned kind.
ValueKind ScanValue(std::string_view s, bool allowPlus, DecimalText& out) {
  s = Trim(s);
  if (allowPlus && !s.empty() && s.front() == '+') s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && s.front() == '-') {
    negative = true;
    s.remove_prefix(1);
  }
  std::size_t i = 0;
  while (i < s.size() && IsDigit(s[i])) ++i;
  out.whole = s.substr(0, i);
  if (i < s.size() && s[i] == '.') {
    const std::size_t start = ++i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    out.fraction = s.substr(start, i - start);
  }
  if (out.whole.empty() && out.fraction.empty()) return ValueKind::NotNumber;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    const std::size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    // An "e" needs at least one digit after it: "1e" and "1e+" are not numbers.
    if (i == start) return ValueKind::NotNumber;
    // Exponents this far out put every digit beyond the table or below group 0 anyway.
    const long long exponent = DigitsValue(s.substr(start, i - start));
    out.exponent = negativeExponent ? -exponent : exponent;
  }
  if (i != s.size()) return ValueKind::NotNumber;
  // A minus sign matters only when some digit is not zero: "-0.00" is accepted as zero, "-0.01" is
  // Negative.
  if (negative) {
    const auto nonZero = [](char c) { return c != '0'; };
    if (std::any_of(out.whole.begin(), out.whole.end(), nonZero) ||
        std::any_of(out.fraction.begin(), out.fraction.end(), nonZero)) {
      return ValueKind::Negative;
    }
  }
  return ValueKind::Number;
}

void WarnBeyondLargest(std::string_view s) {
  engine::Log::Warningf("BigNumber text \"{}\" is beyond the largest amount and is kept at 999.9ZZ",
                        s);
}

// Writes v (below 10000) in decimal.
char* WriteSmall(char* p, std::uint32_t v) {
  // Each test looks at the whole of v and not at the single digit, so inner zeros survive: 105
  // gives '1', '0', '5'. No terminator is written; the result points just past the last digit.
  if (v >= 1000) *p++ = static_cast<char>('0' + v / 1000);
  if (v >= 100) *p++ = static_cast<char>('0' + v / 100 % 10);
  if (v >= 10) *p++ = static_cast<char>('0' + v / 10 % 10);
  *p++ = static_cast<char>('0' + v % 10);
  return p;
}

}  // namespace

// Filled by a function call at start-up, so initialisers of globals in other source files cannot
// count on it being ready. FindUnit does not read it.
const std::array<std::string, BigNumber::kMaxGroups> NumUtils::TB = MakeUnitTable();

int NumUtils::FindUnit(std::string_view name) {
  switch (name.size()) {
    case 0:
      return 0;
    case 1:
      switch (name[0]) {
        case 'K':
          return 1;
        case 'M':
          return 2;
        case 'B':
          return 3;
        case 'T':
          return 4;
        default:
          return -1;
      }
    case 2:
      // Only a doubled letter of one case names a unit: "bb" is 5 + 1 = 6, "BB" is 31 + 1 = 32,
      // and "bB" gives -1.
      if (name[0] != name[1]) return -1;
      if (name[0] >= 'a' && name[0] <= 'z') return 5 + (name[0] - 'a');
      if (name[0] >= 'A' && name[0] <= 'Z') return 31 + (name[0] - 'A');
      return -1;
    default:
      return -1;
  }
}

std::string NumUtils::GetGoldName(int unit) {
  // An index outside the table gives the same empty text as unit 0, so a caller cannot tell the
  // two apart.
  if (unit < 0 || unit >= static_cast<int>(TB.size())) return "";
  return TB[static_cast<std::size_t>(unit)];
}

std::vector<std::string> NumUtils::SplitString(std::string_view s) {
  std::string plain;
  plain.reserve(s.size());
  for (char c : s) {
    if (c != '[' && c != ']') plain += c;
  }
  std::vector<std::string> pieces;
  // "[{0,1},{tK,2}]" is cut into "{0,1", ",{tK,2" and an empty rest; the loop then removes the
  // brace and the leading comma and skips the rest.
  for (std::string_view raw : Split(plain, '}')) {
    std::string piece;
    for (char c : raw) {
      if (c != '{') piece += c;
    }
    std::string_view trimmed = Trim(piece);
    if (trimmed.empty()) continue;
    if (trimmed.front() == ',') trimmed = Trim(trimmed.substr(1));
    pieces.emplace_back(trimmed);
  }
  return pieces;
}

namespace {

// One piece of a pair-list text, brackets and braces already removed: "tK,2.5" adds 2500;
// false when the piece holds no usable pair.
bool ReadPiece(std::string_view text, std::string_view piece, BigNumberBuilder& builder) {
  piece = Trim(piece);
  if (piece.empty()) return false;
  // Pieces are cut at "}", so the comma between two pairs ends up at the front of the second one.
  if (piece.front() == ',') piece = Trim(piece.substr(1));
  std::size_t comma = 0;
  while (comma < piece.size() && piece[comma] != ',') ++comma;
  if (comma == piece.size()) return false;
  // The value ends at a second comma and what follows is ignored, so the ToString2 form
  // "1,2.5,tK,K" is read as unit 1 with value 2.5.
  std::size_t next = comma + 1;
  while (next < piece.size() && piece[next] != ',') ++next;
  const std::string_view valueText = piece.substr(comma + 1, next - comma - 1);
  const std::optional<int> unit = UnitIndex(Trim(piece.substr(0, comma)));
  if (!unit) return false;
  DecimalText value;
  switch (ScanValue(valueText, true, value)) {
    case ValueKind::NotNumber:
      engine::Log::Warningf("BigNumber text \"{}\": \"{}\" is not a number; pair skipped", text,
                            Trim(valueText));
      return false;
    case ValueKind::Negative:
      engine::Log::Warningf("BigNumber text \"{}\": \"{}\" is negative; pair skipped", text,
                            Trim(valueText));
      return false;
    case ValueKind::Number:
      break;
  }
  // Reached only when unit and value are both usable, so a skipped pair leaves nothing behind in
  // the sum.
  builder.AddDecimal(value.whole, value.fraction, value.exponent, *unit, false);
  return true;
}

}  // namespace

BigNumber NumUtils::Parse(std::string_view s) {
  BigNumberBuilder builder;
  bool any = false;
  // The pieces between "}"s, with every bracket and opening brace removed. A piece is
  // collected on the stack, so a usual text is read without touching the heap.
  char buffer[64];
  std::size_t length = 0;
  std::string longPiece;
  const auto piece = [&] {
    return longPiece.empty() ? std::string_view(buffer, length) : std::string_view(longPiece);
  };
  for (char c : s) {
    if (c == '}') {
      // ReadPiece stands on the left of || so that it still runs once any is true; the other way
      // round, pairs after the first good one would be lost.
      any = ReadPiece(s, piece(), builder) || any;
      length = 0;
      longPiece.clear();
    } else if (c != '[' && c != ']' && c != '{') {
      if (length < sizeof buffer) {
        buffer[length++] = c;
      } else {
        // The first character past the buffer moves the whole piece into longPiece, which piece()
        // then prefers until the next "}" clears it.
        if (longPiece.empty()) longPiece.assign(buffer, length);
        longPiece += c;
      }
    }
  }
  // Reads what follows the last "}", and so also a text without braces such as "tK,2.5". After a
  // closed list this piece is empty and adds nothing.
  any = ReadPiece(s, piece(), builder) || any;
  BigNumber result = builder.Finish(any);
  if (builder.Overflowed()) WarnBeyondLargest(s);
  return result;
}

bool NumUtils::TryParse(std::string_view s, BigNumber& out) {
  BigNumberBuilder builder;
  std::string_view rest = Trim(s);
  bool bracketed = false;
  if (!rest.empty() && rest.front() == '[') {
    if (rest.size() < 2 || rest.back() != ']') return false;
    bracketed = true;
    rest = Trim(rest.substr(1, rest.size() - 2));
  }
  if (rest.empty()) {
    if (!bracketed) return false;
    out = BigNumber();
    return true;
  }
  while (true) {
    if (rest.front() != '{') return false;
    const std::size_t close = rest.find('}');
    if (close == std::string_view::npos) return false;
    const std::string_view pair = rest.substr(1, close - 1);
    const std::size_t comma = pair.find(',');
    if (comma == std::string_view::npos) return false;
    long long group = 0;
    if (!StrictUnit(Trim(pair.substr(0, comma)), group)) return false;
    DecimalText value;
    // Only the first comma splits the pair, so a further one lands in the value and fails the
    // scan: "{1,2.5,tK,K}" is rejected here, though Parse reads it.
    if (ScanValue(pair.substr(comma + 1), false, value) != ValueKind::Number) return false;
    builder.AddDecimal(value.whole, value.fraction, value.exponent, group, false);
    rest = Trim(rest.substr(close + 1));
    if (rest.empty()) break;
    if (rest.front() != ',') return false;
    rest = Trim(rest.substr(1));
    // A comma must be followed by another pair. This also keeps rest non-empty at the top of the
    // loop, where front() depends on it.
    if (rest.empty()) return false;
  }
  // Assigned only after the whole text has passed, which leaves out untouched on failure. An
  // amount that is too large is not a failure: it is capped, logged and still returns true.
  out = builder.Finish(true);
  if (builder.Overflowed()) WarnBeyondLargest(s);
  return true;
}

std::string NumUtils::SimpleToNormalValue(const BigNumber& v) {
  if (v.IsEmpty()) return "0";
  const std::size_t k = v.Count() - 1;
  char text[16];
  char* p = text;
  if (k == 0) {
    p = WriteSmall(p, v.Whole(0));
  } else {
    // One decimal, truncated, worked out in single precision as the display always was.
    const float x = static_cast<float>(v.Whole(k)) + v[k - 1] / 1000.0f;
    // The cast truncates: 1234 gives x = 1.234 and tenths = 12, hence "1.2K". For 1050 tenths is
    // 10, so the zero decimal is left off and the text is "1K".
    const auto tenths = static_cast<std::uint32_t>(x * 10.0f);
    p = WriteSmall(p, tenths / 10);
    if (tenths % 10 != 0) {
      *p++ = '.';
      *p++ = static_cast<char>('0' + tenths % 10);
    }
    const std::string& unit = TB[k];
    std::memcpy(p, unit.data(), unit.size());
    p += unit.size();
  }
  return std::string(text, static_cast<std::size_t>(p - text));
}

std::string NumUtils::ToNormalValue(const BigNumber& v) {
  return GetGoldString2(v.ShortenFloatValue().ToString2());
}

std::string NumUtils::ToLongIntString(const BigNumber& v) {
  if (v.IsEmpty()) return "0";
  std::size_t k = v.Count() - 1;
  float x = v[k];
  if (k >= 1) {
    // Joins the top two groups into one number counted in units of the lower group, hence the step
    // down in k. For 7456123 x is about 7456 and k becomes 1, so the result is 7456 × 1000.
    x = (v[k] + v[k - 1] / 1000.0f) * 1000.0f;
    --k;
  }
  double value = std::pow(1000.0, static_cast<double>(k)) * static_cast<double>(std::trunc(x));
  return DoubleToString(value);
}

std::string NumUtils::FormatNum(std::string_view s) {
  double value = 0.0;
  if (!ParseDouble(s, value)) return "0";
  // In the default rounding mode a tie goes to the even neighbour: 0.125 becomes 12.5, then 12,
  // and gives "0.12", while 0.375 gives "0.38".
  value = std::nearbyint(value * 100.0) / 100.0;
  std::string text = DoubleToString(value);
  while (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string NumUtils::GetGoldString(std::string_view source, int index) {
  std::vector<std::string_view> parts = Split(source, ',');
  if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return "";
  if (index == 2) {
    // The first part is "[{" and the unit index, so its third character is '0' only for unit 0;
    // unit 10 has '1' there.
    if (parts[0].size() >= 3 && parts[0][2] == '0') return "";
    std::string_view name = parts[2];
    if (!name.empty() && name.front() == 't') name.remove_prefix(1);
    return std::string(name);
  }
  return std::string(parts[static_cast<std::size_t>(index)]);
}

std::string NumUtils::GetGoldString2(std::string_view source) {
  if (source.empty()) return "";
  // "[{1,2.5,tK,K}]" splits at its commas, so part 1 is "2.5" and part 2 is "tK" without its "t",
  // which gives "2.5K".
  return FormatNum(GetGoldString(source, 1)) + GetGoldString(source, 2);
}

// The limit is compared with the decimal exponent: 1e14 is written out in digits, while 1e15
// becomes "1E+15".
std::string NumUtils::DoubleToString(double value) { return ShortestText(value, 15); }

std::string NumUtils::FloatToString(float value) { return ShortestText(value, 7); }

}  // namespace Orvane
