/*
 * Converts the held std::any by trying the exact stored types one after another, because std::any
 * itself converts nothing. When no type fits, as with an empty value or a held pointer, the result
 * is zero, false or an empty text.
 */
#include "engine/core/Value.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace engine {

int Value::ToInt() const {
  if (auto p = Get<int>()) return *p;
  if (auto p = Get<long long>()) return static_cast<int>(*p);
  if (auto p = Get<bool>()) return *p ? 1 : 0;
  if (auto p = Get<float>()) return static_cast<int>(*p);
  if (auto p = Get<double>()) return static_cast<int>(*p);
  if (auto p = Get<std::string>()) {
    int out = 0;
    const char* begin = p->data();
    const char* end = begin + p->size();
    while (begin < end && *begin == ' ') ++begin;
    // from_chars accepts a minus sign but neither leading spaces nor a plus, so both are skipped
    // first: " +42" gives 42.
    if (begin < end && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    // Parsing stops at the first character that does not fit, so "12abc" gives 12; a number too
    // large for int gives 0.
    return ec == std::errc() ? out : 0;
  }
  return 0;
}

float Value::ToFloat() const {
  if (auto p = Get<float>()) return *p;
  if (auto p = Get<double>()) return static_cast<float>(*p);
  if (auto p = Get<int>()) return static_cast<float>(*p);
  if (auto p = Get<long long>()) return static_cast<float>(*p);
  if (auto p = Get<bool>()) return *p ? 1.0f : 0.0f;
  if (auto p = Get<std::string>()) return std::strtof(p->c_str(), nullptr);
  return 0.0f;
}

bool Value::ToBool() const {
  if (auto p = Get<bool>()) return *p;
  // Only these exact spellings count as true; "yes" and "TRUE" are false.
  if (auto p = Get<std::string>()) return *p == "true" || *p == "True" || *p == "1";
  // Tests the value before any truncation, so 0.5 is true although ToInt gives 0.
  if (Get<int>() || Get<long long>() || Get<float>() || Get<double>()) return ToFloat() != 0.0f;
  return false;
}

std::string Value::ToString() const {
  if (auto p = Get<std::string>()) return *p;
  if (auto p = Get<int>()) return std::to_string(*p);
  if (auto p = Get<long long>()) return std::to_string(*p);
  if (auto p = Get<bool>()) return *p ? "True" : "False";
  if (auto p = Get<float>()) return fmt::format("{}", *p);
  if (auto p = Get<double>()) return fmt::format("{}", *p);
  return {};
}

}  // namespace engine
