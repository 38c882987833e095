/*
 * Serves reads from a map, with values set later answering first, and turns Commit into
 * bookkeeping: it moves those values into the map and resets the change count.
 */
#pragma once

#include <map>

#include "engine/store/KeyValueStore.h"

namespace engine {

// A store that lives in memory only: for tests, and the fallback when no file can be used.
class MemoryStore : public KeyValueStore {
 public:
  MemoryStore() = default;
  explicit MemoryStore(std::map<std::string, std::string, std::less<>> initial)
      : values_(std::move(initial)) {}

  bool Has(std::string_view key) const override {
    return LaterValue(key) || values_.find(key) != values_.end();
  }
  std::optional<std::string> Get(std::string_view key) const override {
    if (auto later = LaterValue(key)) return later;
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  void Set(std::string_view key, std::string value) override {
    DropLater(key);
    values_.insert_or_assign(std::string(key), std::move(value));
    // Counts calls, not distinct keys: two Sets of one key add 2, while two SetLater calls for it
    // add 1 through LaterCount.
    ++pending_;
  }
  void Delete(std::string_view key) override {
    DropLater(key);
    if (auto it = values_.find(key); it != values_.end()) {
      values_.erase(it);
      ++pending_;
    }
  }
  void DeleteAll() override {
    DropAllLater();
    values_.clear();
    // Clearing counts as one change, even on an empty store.
    ++pending_;
  }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back(k);
    AddLaterKeys(out);
    return out;
  }
  bool Commit() override {
    // Must come before the reset: each Set it makes raises pending_, which would otherwise stay
    // above zero after the commit.
    WriteLater();
    pending_ = 0;
    ++commits_;
    return true;
  }
  std::size_t PendingCount() const override { return pending_ + LaterCount(); }
  std::size_t CommitCount() const { return commits_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::size_t pending_ = 0;
  std::size_t commits_ = 0;
};

}  // namespace engine
