#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/store/KeyValueStore.h"

namespace engine {

struct SqliteStoreOptions {
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  // After a failed write the next try waits this long, doubling up to `longestRetry`.
  std::chrono::milliseconds firstRetry{2000};
  std::chrono::milliseconds longestRetry{8000};
  // The clock of those waits; empty: the steady clock.
  Clock clock;
  // The SQLite VFS to open the file through; empty: the default one.
  std::string vfs;
  // How many backups TakeBackup keeps beside the file.
  int keptBackups = 5;
};

// What opening the file found that the player should hear about.
struct StoreNotice {
  enum class Kind { None, ReadOnly, Recovered };
  Kind kind = Kind::None;
  std::string reason;                 // why the file was read-only or damaged
  std::filesystem::path damagedCopy;  // Recovered: where the damaged file was kept
  std::size_t recoveredRecords = 0;   // Recovered: rows that could still be read
};

// The key-value store in one SQLite file: table kv(key TEXT PRIMARY KEY, value TEXT NOT NULL),
// WAL journal. Every value is also held in memory, so reads never touch the disk; Commit writes
// the changes since the last commit in one transaction, and once it returns true they survive
// the process being killed. A background thread checkpoints the log; a Commit that meets it
// returns false at once and keeps the changes pending, so no commit waits on the disk.
//
// Saving never gives up while the file is there to be written: a failed write (a full disk, a
// read-only file, an I/O error) logs one line, keeps every change, closes the file and tries
// again on later commits, first after `firstRetry`, then less and less often; the try that
// works reopens the file, writes every value and logs one line. A file that can be read but not
// written is loaded and played on from memory the same way. A damaged file is kept byte for
// byte as "<file>.damaged-<time>", the rows that can still be read are written into a fresh
// file in its place, and the store goes on from them (one line, and Notice() says so). Only a
// path that cannot be opened or created at all leaves the store in memory for good
// (IsUsable() is false). Closing the store commits what is still pending.
class SqliteStore : public KeyValueStore {
 public:
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path,
                                           SqliteStoreOptions options = {});
  ~SqliteStore() override;

  bool Has(std::string_view key) const override;
  std::optional<std::string> Get(std::string_view key) const override;
  void Set(std::string_view key, std::string value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;
  bool Commit() override;
  std::size_t PendingCount() const override;
  // Copies the file as it was last committed into a new backup beside it (SQLite's online
  // backup) and drops the oldest beyond `keptBackups`. False (one warning) when it cannot.
  bool TakeBackup() override;

  // True while the file is open for writing and the last write worked.
  bool IsPersistent() const;
  // False when the path could not be opened or created at all.
  bool IsUsable() const;
  const StoreNotice& Notice() const;
  const std::filesystem::path& Path() const;

  struct Impl;

 private:
  explicit SqliteStore(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
