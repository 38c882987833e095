#pragma once

#include <filesystem>
#include <memory>

#include "engine/store/KeyValueStore.h"

namespace engine {

// The key-value store in one SQLite file: table kv(key TEXT PRIMARY KEY, value TEXT NOT NULL),
// WAL journal. Every value is also held in memory, so reads never touch the disk; Commit writes
// the changes since the last commit in one transaction, and once it returns true they survive
// the process being killed. A background thread checkpoints the log; a Commit that meets it
// returns false at once and keeps the changes pending, so no commit waits on the disk. If the
// file cannot be opened, is damaged (it is then left untouched) or a write fails, one error
// line is logged and the store goes on in memory, losing nothing it holds. Closing the store
// commits what is still pending.
class SqliteStore : public KeyValueStore {
 public:
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path);
  ~SqliteStore() override;

  bool Has(std::string_view key) const override;
  std::optional<std::string> Get(std::string_view key) const override;
  void Set(std::string_view key, std::string value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;
  bool Commit() override;
  std::size_t PendingCount() const override;

  // False once the store has fallen back to memory.
  bool IsPersistent() const;
  const std::filesystem::path& Path() const;

  struct Impl;

 private:
  explicit SqliteStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
