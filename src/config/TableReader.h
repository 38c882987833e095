#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "config/ConfigError.h"
#include "config/TableColumns.h"
#include "engine/core/Json.h"

namespace Orvane {

// Loads a sealed table resource and returns its JSON array of rows. Every failure (missing or
// empty resource, text that does not decipher, not a JSON array) writes one error line naming
// the resource and throws ConfigError.
engine::Json LoadTableJson(std::string_view path);

// Writes the error line for a table and throws ConfigError with the same text (while a
// TableCheck runs, the check writes the lines instead).
[[noreturn]] void FailTable(std::string_view path, std::string_view what,
                            ConfigError::Kind kind = ConfigError::Kind::Content);

// A table resource read into its row type, rows in file order.
template <typename Row>
std::vector<Row> ReadConfigTable(std::string_view path) {
  const engine::Json json = LoadTableJson(path);
  std::vector<Row> rows;
  rows.reserve(json.size());
  try {
    for (std::size_t i = 0; i < json.size(); ++i) rows.push_back(MapRow<Row>(json[i], i));
  } catch (const ConfigError& e) {
    FailTable(path, e.what(), e.kind());
  }
  return rows;
}

// Rows kept in file order and found by a key column; walking yields the file order.
template <typename Key, typename Row>
class KeyedRows {
 public:
  KeyedRows() = default;
  // Throws ConfigError when two rows share a key.
  template <typename KeyOf>
  KeyedRows(std::vector<Row> rows, std::string_view path, KeyOf keyOf) : rows_(std::move(rows)) {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
      auto [at, added] = index_.emplace(keyOf(rows_[i]), i);
      if (!added) {
        FailTable(path, "row " + std::to_string(i + 1) + " repeats the key of row " +
                            std::to_string(at->second + 1));
      }
    }
  }

  const Row* Find(Key key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &rows_[it->second];
  }
  bool Contains(Key key) const { return index_.count(key) != 0; }
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  auto begin() const { return rows_.begin(); }
  auto end() const { return rows_.end(); }
  const std::vector<Row>& Rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
  std::unordered_map<Key, std::size_t> index_;
};

}  // namespace Orvane
