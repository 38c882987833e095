#pragma once

#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "config/ConfigError.h"
#include "engine/core/Json.h"

namespace Orvane {

// One named column of a table row or of a levels table, bound to the member that holds it.
// Row types list their columns in `Columns()`, so JSON members map onto them by name.
template <typename Owner, typename T>
struct Column {
  std::string_view name;
  T Owner::*member;
};
// Spelled out for compilers that do not deduce an aggregate's arguments (clang before 17).
template <typename Owner, typename T>
Column(std::string_view, T Owner::*) -> Column<Owner, T>;

namespace table_detail {

template <typename T>
inline constexpr bool kSupported =
    std::is_same_v<T, int> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<std::string>>;

inline bool IsJsonInt(const engine::Json& v) {
  return v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
         v.get<long long>() <= std::numeric_limits<int>::max();
}

template <typename T>
bool ReadValue(const engine::Json& v, T& out, const char*& expected) {
  if constexpr (std::is_same_v<T, int>) {
    expected = "an integer";
    if (!IsJsonInt(v)) return false;
    out = v.get<int>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    expected = "a text";
    if (!v.is_string()) return false;
    out = v.get<std::string>();
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    expected = "a list of integers";
    if (!v.is_array()) return false;
    out.clear();
    for (const auto& e : v) {
      if (!IsJsonInt(e)) return false;
      out.push_back(e.get<int>());
    }
  } else {
    expected = "a list of texts";
    if (!v.is_array()) return false;
    out.clear();
    for (const auto& e : v) {
      if (!e.is_string()) return false;
      out.push_back(e.get<std::string>());
    }
  }
  return true;
}

// A level column ends at the first row whose value, read as an integer, is -1. Texts count when
// their whole content (surrounding spaces aside) is that integer.
inline bool EndsLevelList(int value) { return value == -1; }
inline bool EndsLevelList(const std::string& value) {
  std::string_view s = value;
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  long long parsed = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), parsed);
  return ec == std::errc() && end == s.data() + s.size() && !s.empty() && parsed == -1;
}

}  // namespace table_detail

// Maps one JSON row object onto Row by column name. Throws ConfigError naming the row and
// the column when a column is absent or holds the wrong kind of value; extra members are ignored.
template <typename Row>
Row MapRow(const engine::Json& json, std::size_t index) {
  auto where = [&] { return "row " + std::to_string(index + 1); };
  if (!json.is_object()) throw ConfigError(where() + " is not an object");
  Row row{};
  std::apply(
      [&](const auto&... column) {
        auto one = [&](const auto& c) {
          using T = std::remove_cvref_t<decltype(row.*(c.member))>;
          static_assert(table_detail::kSupported<T>, "unsupported column type");
          auto it = json.find(std::string(c.name));
          if (it == json.end()) {
            throw ConfigError(where() + " lacks column \"" + std::string(c.name) + "\"");
          }
          const char* expected = "";
          if (!table_detail::ReadValue(*it, row.*(c.member), expected)) {
            throw ConfigError(where() + " column \"" + std::string(c.name) + "\" is not " +
                              expected);
          }
        };
        (one(column), ...);
      },
      Row::Columns());
  return row;
}

// Builds a levels table from rows in file order. For every column the levels table names, its
// list starts with the first row's value (so element k is level k and element 0 repeats level
// 1), then takes every row again in order until a value that reads as -1 ends that column.
template <typename Levels, typename Row>
Levels LoadDataListToClass(const std::vector<Row>& lists) {
  Levels levels{};
  std::apply(
      [&](const auto&... levelColumn) {
        auto fill = [&](const auto& lc) {
          auto& out = levels.*(lc.member);
          using List = std::remove_cvref_t<decltype(out)>;
          bool found = false;
          std::apply(
              [&](const auto&... rowColumn) {
                auto match = [&](const auto& rc) {
                  using T = std::remove_cvref_t<decltype(std::declval<Row&>().*(rc.member))>;
                  if constexpr (std::is_same_v<std::vector<T>, List>) {
                    if (found || rc.name != lc.name) return;
                    found = true;
                    out.clear();
                    if (lists.empty()) return;
                    out.push_back(lists.front().*(rc.member));
                    for (const Row& row : lists) {
                      const T& value = row.*(rc.member);
                      if (table_detail::EndsLevelList(value)) break;
                      out.push_back(value);
                    }
                  }
                };
                (match(rowColumn), ...);
              },
              Row::Columns());
          if (!found) {
            throw ConfigError("levels column \"" + std::string(lc.name) +
                              "\" has no row column of that name and type");
          }
        };
        (fill(levelColumn), ...);
      },
      Levels::Columns());
  return levels;
}

}  // namespace Orvane
