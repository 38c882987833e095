#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The text of a value set to be written later (KeyValueStore::SetLater); nullopt when there is
// nothing to write any more.
class LaterText {
 public:
  virtual ~LaterText() = default;
  virtual std::optional<std::string> Text() const = 0;
};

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

  // For a value that is costly to write out and changes many times between commits: the key
  // counts as changed now, and `text` is asked for the value only when it is needed, by the
  // next Commit or by a read of the key, so it must give what a Set now would have written. A
  // Set, Delete or DeleteAll of the key drops it; a second SetLater of the key replaces it.
  void SetLater(std::string_view key, std::shared_ptr<const LaterText> text);
  // Writes every value set later with Set now (Commit does this first).
  void WriteLater();

 protected:
  // A store keeps values set later as if they had been set now: Has and Get answer for them
  // first (LaterValue), Keys lists them (AddLaterKeys), PendingCount counts them (LaterCount),
  // Set and Delete drop the key's (DropLater), DeleteAll all of them (DropAllLater), and Commit
  // and closing call WriteLater first.
  // The key's value set later; nullopt when it has none (or nothing left to write).
  std::optional<std::string> LaterValue(std::string_view key) const;
  void AddLaterKeys(std::vector<std::string>& keys) const;
  std::size_t LaterCount() const { return later_.size(); }
  void DropLater(std::string_view key);
  void DropAllLater() { later_.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const LaterText>, std::less<>> later_;
};

}  // namespace engine
