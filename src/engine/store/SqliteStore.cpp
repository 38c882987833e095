#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The write-ahead log is folded back into the database by a background thread once it holds
// this many bytes or this many commits, so that it stays small without the main thread ever
// paying for a checkpoint.
constexpr long long kCheckpointWalBytes = 1024LL * 1024;
constexpr int kCheckpointCommits = 64;
// The background connection may wait this long for the main one; the main connection never
// waits inside a frame (a locked file defers the commit), only when the store closes.
constexpr int kBackgroundBusyTimeoutMs = 2000;
constexpr int kClosingBusyTimeoutMs = 2000;
// Writing the format version makes a small write transaction; the store uses one to begin each
// new write-ahead log, because the first frame of a log has its header synced to disk.
constexpr const char* kWriteFormatVersion = "PRAGMA user_version = 1";

std::string Reason(sqlite3* db, int rc) {
  std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int sys = db ? sqlite3_system_errno(db) : 0;
  if (sys != 0) {
    reason += " (";
    reason += std::strerror(sys);
    reason += ")";
  }
  return reason;
}

// The integrity check lists every fault, one per line, under a "*** in database main ***"
// heading; the first fault says enough.
std::string FirstFault(std::string_view report) {
  while (!report.empty()) {
    const auto end = report.find('\n');
    const std::string_view line = report.substr(0, end);
    if (!line.empty() && !line.starts_with("***")) return std::string(line);
    if (end == std::string_view::npos) break;
    report.remove_prefix(end + 1);
  }
  return "unknown fault";
}

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { Reset(); }
  void Reset() {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
  bool Prepare(sqlite3* db, const char* sql) {
    return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
  }
};

// Runs checkpoints on its own connection so that their disk work (and the fsync of the
// database file) never lands inside a frame. After a checkpoint that folded the whole log back,
// it also starts the next log itself: the first write to a fresh log syncs the log's header,
// and that sync must not fall on the main thread's commit either. Meanwhile it holds the write
// gate; a commit that finds the gate taken is deferred, never kept waiting.
class Checkpointer {
 public:
  Checkpointer(sqlite3* db, std::mutex& writeGate)
      : db_(db), writeGate_(writeGate), thread_([this] { Run(); }) {
    sqlite3_busy_timeout(db_, kBackgroundBusyTimeoutMs);
  }
  Checkpointer(const Checkpointer&) = delete;
  Checkpointer& operator=(const Checkpointer&) = delete;
  ~Checkpointer() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close_v2(db_);
  }

  void Request() {
    {
      std::lock_guard lock(mutex_);
      requested_ = true;
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return requested_ || stop_; });
      const bool last = stop_;
      requested_ = false;
      lock.unlock();
      if (last) {
        // The store is closing: fold everything back and leave an empty log.
        Checkpoint(SQLITE_CHECKPOINT_TRUNCATE);
        return;
      }
      {
        // Commits wait for the next frame while the checkpoint syncs the disk: on a journaling
        // file system a write made meanwhile can stall behind those syncs.
        std::lock_guard gate(writeGate_);
        if (Checkpoint(SQLITE_CHECKPOINT_PASSIVE)) StartNewLog();
      }
      lock.lock();
    }
  }

  // True when the whole log is now in the database file.
  bool Checkpoint(int mode) {
    int logFrames = 0;
    int folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, mode, &logFrames, &folded);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
      Log::Warningf("SqliteStore: checkpoint failed: {}", sqlite3_errmsg(db_));
    return rc == SQLITE_OK && logFrames > 0 && folded == logFrames;
  }

  void StartNewLog() {
    if (!Exec(db_, kWriteFormatVersion))
      Log::Warningf("SqliteStore: could not start a new log: {}", sqlite3_errmsg(db_));
  }

  sqlite3* db_;
  std::mutex& writeGate_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace

struct SqliteStore::Impl {
  std::filesystem::path path;
  std::map<std::string, std::string, std::less<>> values;
  // Keys changed since the last commit; a key no longer in `values` is deleted.
  std::set<std::string, std::less<>> dirty;
  // DeleteAll since the last commit: the table is emptied before the dirty keys are written.
  bool wipe = false;

  sqlite3* db = nullptr;
  Statement begin, commit, rollback, upsert, remove, clear;
  std::mutex writeGate;
  std::unique_ptr<Checkpointer> checkpointer;
  long long pageSize = 4096;
  int commitsSinceCheckpoint = 0;
  bool busyReported = false;

  ~Impl() { Close(); }

  void Close() {
    for (Statement* s : {&begin, &commit, &rollback, &upsert, &remove, &clear}) s->Reset();
    sqlite3_close_v2(db);
    db = nullptr;
    checkpointer.reset();
  }

  // Gives up the file after a failure: one error line, and from here on memory only.
  void FallBack(const std::string& what, const std::string& reason) {
    Log::Errorf("SqliteStore: {} \"{}\": {}; keeping the saved data in memory only", what,
                path.string(), reason);
    Close();
  }

  void OpenFile() {
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return FallBack("cannot open", Reason(db, rc));
    // Until the file has been read and found sound, closing must not fold a leftover
    // write-ahead log into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (sqlite3_db_readonly(db, "main") == 1)
      return FallBack("cannot open", "the file is read-only");
    // Everything up to here only reads, so a damaged file is left exactly as it was found.
    if (const std::string failure = Load(); !failure.empty())
      return FallBack("cannot read", failure);
    if (!Configure()) return FallBack("cannot set up", Reason(db, sqlite3_errcode(db)));
    if (!StartCheckpointer()) return;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  }

  // Reads every record; empty when that worked, else why not (and nothing is kept, so that a
  // damaged file never yields half of the saved records).
  std::string Load() {
    std::string failure = ReadAll();
    if (!failure.empty()) values.clear();
    return failure;
  }

  std::string ReadAll() {
    Statement exists;
    if (!exists.Prepare(db, "SELECT 1 FROM sqlite_schema WHERE type='table' AND name='kv'"))
      return sqlite3_errmsg(db);
    const int rc = sqlite3_step(exists.stmt);
    if (rc == SQLITE_DONE) return {};
    if (rc != SQLITE_ROW) return sqlite3_errmsg(db);

    Statement check;
    if (!check.Prepare(db, "PRAGMA quick_check") || sqlite3_step(check.stmt) != SQLITE_ROW)
      return sqlite3_errmsg(db);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0)
      return "the file is damaged (" + FirstFault(verdict ? verdict : "") + ")";

    Statement all;
    if (!all.Prepare(db, "SELECT key, value FROM kv")) return sqlite3_errmsg(db);
    int step;
    while ((step = sqlite3_step(all.stmt)) == SQLITE_ROW) {
      const auto* k = sqlite3_column_text(all.stmt, 0);
      const auto kn = static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 0));
      const auto* v = sqlite3_column_text(all.stmt, 1);
      const auto vn = static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 1));
      values.emplace(std::string(reinterpret_cast<const char*>(k), kn),
                     v ? std::string(reinterpret_cast<const char*>(v), vn) : std::string());
    }
    if (step != SQLITE_DONE) return sqlite3_errmsg(db);
    return {};
  }

  bool Configure() {
    Statement journal;
    if (!journal.Prepare(db, "PRAGMA journal_mode=WAL") || sqlite3_step(journal.stmt) != SQLITE_ROW)
      return false;
    const auto* mode = sqlite3_column_text(journal.stmt, 0);
    if (!mode || std::strcmp(reinterpret_cast<const char*>(mode), "wal") != 0) return false;
    if (!Exec(db, "PRAGMA synchronous=NORMAL") || !Exec(db, "PRAGMA wal_autocheckpoint=0") ||
        !Exec(db, "PRAGMA journal_size_limit=4194304") ||
        !Exec(db, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)"))
      return false;
    // Creates the log and syncs its header now, at start-up, rather than in the first commit.
    if (!Exec(db, kWriteFormatVersion)) return false;

    Statement page;
    if (page.Prepare(db, "PRAGMA page_size") && sqlite3_step(page.stmt) == SQLITE_ROW)
      pageSize = sqlite3_column_int64(page.stmt, 0);

    return begin.Prepare(db, "BEGIN IMMEDIATE") && commit.Prepare(db, "COMMIT") &&
           rollback.Prepare(db, "ROLLBACK") &&
           upsert.Prepare(db,
                          "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value") &&
           remove.Prepare(db, "DELETE FROM kv WHERE key = ?1") &&
           clear.Prepare(db, "DELETE FROM kv");
  }

  bool StartCheckpointer() {
    sqlite3* second = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &second, SQLITE_OPEN_READWRITE, nullptr);
    // Reading the journal mode makes the connection open the log, which checkpoints need.
    if (rc == SQLITE_OK &&
        (!Exec(second, "PRAGMA journal_mode=WAL") || !Exec(second, "PRAGMA synchronous=NORMAL") ||
         !Exec(second, "PRAGMA wal_autocheckpoint=0")))
      rc = sqlite3_errcode(second);
    if (rc != SQLITE_OK) {
      const std::string reason = Reason(second, rc);
      sqlite3_close_v2(second);
      FallBack("cannot open a second connection to", reason);
      return false;
    }
    checkpointer = std::make_unique<Checkpointer>(second, writeGate);
    sqlite3_wal_hook(db, &Impl::OnWalCommit, this);
    return true;
  }

  static int OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    auto* impl = static_cast<Impl*>(self);
    if (++impl->commitsSinceCheckpoint >= kCheckpointCommits ||
        static_cast<long long>(pages) * impl->pageSize >= kCheckpointWalBytes) {
      impl->commitsSinceCheckpoint = 0;
      impl->checkpointer->Request();
    }
    return SQLITE_OK;
  }

  static bool Run(sqlite3_stmt* stmt) {
    const int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE;
  }

  bool WriteDirty() {
    if (wipe && !Run(clear.stmt)) return false;
    for (const std::string& key : dirty) {
      auto it = values.find(key);
      sqlite3_stmt* stmt = it != values.end() ? upsert.stmt : remove.stmt;
      sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      if (it != values.end())
        sqlite3_bind_text(stmt, 2, it->second.data(), static_cast<int>(it->second.size()),
                          SQLITE_STATIC);
      const bool ok = Run(stmt);
      sqlite3_clear_bindings(stmt);
      if (!ok) return false;
    }
    return true;
  }

  // Writes the pending changes in one transaction: nullopt when done, an empty text when the
  // file is locked by another process (the changes stay pending), else why the write failed.
  std::optional<std::string> WriteTransaction() {
    const int rc = sqlite3_step(begin.stmt) & 0xFF;
    sqlite3_reset(begin.stmt);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
      if (!busyReported)
        Log::Errorf("SqliteStore: \"{}\" is locked by another process; will retry", path.string());
      busyReported = true;
      return std::string();
    }
    if (rc != SQLITE_DONE) return Reason(db, rc);
    if (!WriteDirty() || !Run(commit.stmt)) {
      std::string reason = Reason(db, sqlite3_errcode(db));
      Run(rollback.stmt);
      return reason;
    }
    return std::nullopt;
  }

  // A commit that meets the checkpointer starting a new log is deferred (false, changes kept)
  // unless `mayWait`.
  bool Commit(bool mayWait) {
    if (dirty.empty() && !wipe) return db != nullptr;
    if (!db) {
      // Nothing can be made durable any more; the values stay in memory.
      dirty.clear();
      wipe = false;
      return false;
    }
    std::unique_lock gate(writeGate, std::try_to_lock);
    if (!gate.owns_lock()) {
      if (!mayWait) return false;
      gate.lock();
    }
    const std::optional<std::string> failure = WriteTransaction();
    // Giving up the file stops the checkpointer, which may be waiting for the gate.
    gate.unlock();
    if (failure) {
      if (!failure->empty()) FallBack("cannot write", *failure);
      return false;
    }
    busyReported = false;
    dirty.clear();
    wipe = false;
    return true;
  }
};

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->OpenFile();
  return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(impl)));
}

SqliteStore::~SqliteStore() {
  // Whatever is still pending is written before the file is let go; closing may wait for a
  // lock, as no frame is running any more.
  WriteLater();
  if (impl_->db) {
    sqlite3_busy_timeout(impl_->db, kClosingBusyTimeoutMs);
    impl_->Commit(true);
  }
}

bool SqliteStore::Has(std::string_view key) const {
  return LaterValue(key) || impl_->values.find(key) != impl_->values.end();
}

std::optional<std::string> SqliteStore::Get(std::string_view key) const {
  if (auto later = LaterValue(key)) return later;
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return std::nullopt;
  return it->second;
}

void SqliteStore::Set(std::string_view key, std::string value) {
  DropLater(key);
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) {
    impl_->values.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
  if (impl_->dirty.find(key) == impl_->dirty.end()) impl_->dirty.emplace(key);
}

void SqliteStore::Delete(std::string_view key) {
  DropLater(key);
  auto it = impl_->values.find(key);
  if (it == impl_->values.end()) return;
  impl_->values.erase(it);
  if (impl_->dirty.find(key) == impl_->dirty.end()) impl_->dirty.emplace(key);
}

void SqliteStore::DeleteAll() {
  DropAllLater();
  impl_->values.clear();
  impl_->dirty.clear();
  impl_->wipe = true;
}

std::vector<std::string> SqliteStore::Keys() const {
  std::vector<std::string> out;
  out.reserve(impl_->values.size());
  for (const auto& [k, v] : impl_->values) out.push_back(k);
  AddLaterKeys(out);
  return out;
}

bool SqliteStore::Commit() {
  WriteLater();
  return impl_->Commit(false);
}

std::size_t SqliteStore::PendingCount() const {
  return impl_->dirty.size() + (impl_->wipe ? 1 : 0) + LaterCount();
}

bool SqliteStore::IsPersistent() const { return impl_->db != nullptr; }

const std::filesystem::path& SqliteStore::Path() const { return impl_->path; }

}  // namespace engine
