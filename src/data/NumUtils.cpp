#include "data/NumUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"

namespace Orvane {

namespace {

std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
  };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

bool ParseInt(std::string_view s, int& out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

bool ParseDouble(std::string_view s, double& out) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return false;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size();
}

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
  if (exponent < 0) {
    text.append("0.").append(static_cast<std::size_t>(-exponent - 1), '0');
    return text.append(digits);
  }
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
  if (value == 0) return "0";
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  return GeneralFormat(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)),
                       scientificFrom);
}

std::array<std::string, BigNumber::kMaxGroups> MakeUnitTable() {
  std::array<std::string, BigNumber::kMaxGroups> table = {"", "K", "M", "B", "T"};
  for (int i = 0; i < 26; ++i) {
    table[5 + static_cast<std::size_t>(i)] = std::string(2, static_cast<char>('a' + i));
    table[31 + static_cast<std::size_t>(i)] = std::string(2, static_cast<char>('A' + i));
  }
  return table;
}

// The group a pair's unit part names; nullopt when the pair is to be skipped.
std::optional<int> UnitIndex(std::string_view part) {
  int index = 0;
  if (ParseInt(part, index)) return std::max(index, 0);
  if (part.empty() || part.front() != 't') return 0;
  std::string_view rest = part.substr(1);
  if (ParseInt(rest, index)) return std::max(index, 0);
  int named = NumUtils::FindUnit(rest);
  if (named >= 0) return named;
  if (!rest.empty() && rest.front() == 't') return std::nullopt;
  return 0;
}

}  // namespace

const std::array<std::string, BigNumber::kMaxGroups> NumUtils::TB = MakeUnitTable();

int NumUtils::FindUnit(std::string_view name) {
  for (std::size_t i = 0; i < TB.size(); ++i) {
    if (TB[i] == name) return static_cast<int>(i);
  }
  return -1;
}

std::string NumUtils::GetGoldName(int unit) {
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

BigNumber NumUtils::Parse(std::string_view s) {
  BigNumber result;
  const std::vector<std::string> pieces = SplitString(s);
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    std::vector<std::string_view> parts = Split(*piece, ',');
    if (parts.size() < 2) continue;
    std::optional<int> unit = UnitIndex(Trim(parts[0]));
    if (!unit) continue;
    double amount = 0.0;
    if (!ParseDouble(parts[1], amount) || !std::isfinite(amount)) {
      engine::Log::Warningf("BigNumber text \"{}\": \"{}\" is not a number; pair skipped", s,
                            Trim(parts[1]));
      continue;
    }
    // Units above the top one are folded into it, in one step: a unit in the billions would
    // otherwise loop that many times.
    int u = *unit;
    constexpr int kTop = static_cast<int>(BigNumber::kMaxGroups) - 1;
    if (u > kTop) {
      amount *= std::pow(static_cast<double>(BASE), u - kTop);
      u = kTop;
    }
    result.GrowTo(static_cast<std::size_t>(u) + 1);
    while (u >= 0) {
      // 2.3 × 1000 is 299.99999999999997 in binary: snap such values to the whole number
      // they stand for, or "{tK,2.3}" would read as 2299.
      double nearest = std::nearbyint(amount);
      if (std::abs(amount - nearest) < 1e-6) amount = nearest;
      if (std::trunc(amount) == 0.0) break;
      double whole = std::floor(amount);
      result.data_[static_cast<std::size_t>(u)] += static_cast<float>(whole);
      --u;
      amount = (amount - whole) * BASE;
    }
  }
  result.CarryUp(false);
  return result;
}

std::string NumUtils::SimpleToNormalValue(const BigNumber& v) {
  if (v.IsEmpty()) return "0";
  const std::size_t k = v.Count() - 1;
  float x = v[k];
  if (k >= 1) x += v[k - 1] / 1000.0f;
  x = std::trunc(x * 10.0f) / 10.0f;
  if (k == 0) x = std::trunc(x);
  return FloatToString(x) + TB[k];
}

std::string NumUtils::ToNormalValue(const BigNumber& v) {
  return GetGoldString2(v.ShortenFloatValue().ToString2());
}

std::string NumUtils::ToLongIntString(const BigNumber& v) {
  if (v.IsEmpty()) return "0";
  std::size_t k = v.Count() - 1;
  float x = v[k];
  if (k >= 1) {
    x = (v[k] + v[k - 1] / 1000.0f) * 1000.0f;
    --k;
  }
  double value = std::pow(1000.0, static_cast<double>(k)) * static_cast<double>(std::trunc(x));
  return DoubleToString(value);
}

std::string NumUtils::FormatNum(std::string_view s) {
  double value = 0.0;
  if (!ParseDouble(s, value)) return "0";
  value = std::nearbyint(value * 100.0) / 100.0;
  std::string text = DoubleToString(value);
  while (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string NumUtils::GetGoldString(std::string_view source, int index) {
  std::vector<std::string_view> parts = Split(source, ',');
  if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return "";
  if (index == 2) {
    if (parts[0].size() >= 3 && parts[0][2] == '0') return "";
    std::string_view name = parts[2];
    if (!name.empty() && name.front() == 't') name.remove_prefix(1);
    return std::string(name);
  }
  return std::string(parts[static_cast<std::size_t>(index)]);
}

std::string NumUtils::GetGoldString2(std::string_view source) {
  if (source.empty()) return "";
  return FormatNum(GetGoldString(source, 1)) + GetGoldString(source, 2);
}

std::string NumUtils::DoubleToString(double value) { return ShortestText(value, 15); }

std::string NumUtils::FloatToString(float value) { return ShortestText(value, 7); }

}  // namespace Orvane
