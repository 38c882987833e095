#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A persistent map from text keys to text values. Writes are visible at once to readers of
// the same store; Commit makes every change since the last commit durable in one step.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool Has(std::string_view key) const = 0;
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const {
    auto v = Get(key);
    return v ? *v : std::string(fallback);
  }
  virtual void Set(std::string_view key, std::string value) = 0;
  // Deleting a key that does not exist does nothing.
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual std::vector<std::string> Keys() const = 0;
  // Makes the pending changes durable. False when they are not: either the store failed (one
  // error line; it keeps every value in memory and goes on serving them) or it kept the
  // changes pending for a later commit (PendingCount stays above zero).
  virtual bool Commit() = 0;
  // Changes not yet committed.
  virtual std::size_t PendingCount() const = 0;
  // Keeps a copy of what was last committed beside the store, where the store has a place for
  // one; false when it has none or the copy failed.
  virtual bool TakeBackup() { return false; }
};

}  // namespace engine
