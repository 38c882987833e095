#include "engine/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/StoreBackups.h"
#include "engine/store/StoreSalvage.h"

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

namespace {

// A local time stamp for file names: 20240501-120000.
std::string FileTimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path out = path;
  out += std::string(suffix);
  return out;
}

// Makes a file's bytes reach the disk; false when they may not have.
bool SyncFile(const std::filesystem::path& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb+");
  if (!file) return false;
  const bool ok = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
  std::fclose(file);
  return ok;
}

void SyncFolder(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool CopyExactly(const std::filesystem::path& from, const std::filesystem::path& to) {
  std::error_code ec;
  std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
  return !ec && SyncFile(to);
}

enum class ReadOutcome { Loaded, Damaged, Unreadable };

}  // namespace

struct SqliteStore::Impl {
  std::filesystem::path path;
  SqliteStoreOptions options;
  std::map<std::string, std::string, std::less<>> values;
  // Keys changed since the last commit; a key no longer in `values` is deleted.
  std::set<std::string, std::less<>> dirty;
  // DeleteAll since the last commit: the table is emptied before the dirty keys are written.
  bool wipe = false;

  sqlite3* db = nullptr;
  // `db` is open for writing, set up, with its checkpointer.
  bool writable = false;
  Statement begin, commit, rollback, upsert, remove, clear;
  std::mutex writeGate;
  std::unique_ptr<Checkpointer> checkpointer;
  long long pageSize = 4096;
  int commitsSinceCheckpoint = 0;
  bool busyReported = false;

  // The path can never be used: values live in memory only and nothing is retried.
  bool memoryOnly = false;
  bool usable = true;
  // Writing failed (or the file was read-only); the next try is due at `retryAt`.
  bool failing = false;
  std::chrono::steady_clock::time_point retryAt{};
  std::chrono::milliseconds retryDelay{0};
  bool backupFailureReported = false;
  StoreNotice notice;
  // Why the file had to be read as it lies, when it could not be opened for writing.
  std::string unwritable;

  ~Impl() { Close(); }

  std::chrono::steady_clock::time_point Now() const {
    return options.clock ? options.clock() : std::chrono::steady_clock::now();
  }

  const char* Vfs() const { return options.vfs.empty() ? nullptr : options.vfs.c_str(); }

  void Close() {
    for (Statement* s : {&begin, &commit, &rollback, &upsert, &remove, &clear}) s->Reset();
    sqlite3_close_v2(db);
    db = nullptr;
    writable = false;
    checkpointer.reset();
  }

  // The path cannot be used at all: one error line, and from here on memory only.
  void GiveUp(const std::string& what, const std::string& reason) {
    Log::Errorf("SqliteStore: {} \"{}\": {}; keeping the saved data in memory only", what,
                path.string(), reason);
    Close();
    memoryOnly = true;
  }

  // Writing stopped working: one line on the way in, then quiet retries.
  void StartFailing(const std::string& what, const std::string& reason) {
    if (!failing) {
      Log::Errorf(
          "SqliteStore: {} \"{}\": {}; every change is kept in memory and saving is retried", what,
          path.string(), reason);
      retryDelay = options.firstRetry;
    } else {
      retryDelay = std::min(retryDelay * 2, options.longestRetry);
    }
    failing = true;
    retryAt = Now() + retryDelay;
    Close();
  }

  void OpenFile() {
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    if (exists && !std::filesystem::is_regular_file(path, ec))
      return FailUnusable("cannot open", "it is not a file");
    const auto size = exists ? std::filesystem::file_size(path, ec) : 0;
    if (!exists || ec || size == 0) {
      // A new store (or one that never got its first page).
      std::string reason;
      if (!OpenWritable(true, reason)) {
        if (!std::filesystem::exists(path, ec)) return FailUnusable("cannot open", reason);
        StartFailing("cannot set up", reason);
      }
      return;
    }
    std::string reason;
    switch (ReadExisting(reason)) {
      case ReadOutcome::Unreadable:
        usable = false;
        return GiveUp("cannot read", reason);
      case ReadOutcome::Damaged:
        return Recover(reason);
      case ReadOutcome::Loaded:
        break;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
      // Kept open for reading (backups come from it); writing is retried.
      notice.kind = StoreNotice::Kind::ReadOnly;
      notice.reason = unwritable.empty() ? "the file is read-only" : unwritable;
      Log::Errorf(
          "SqliteStore: \"{}\" cannot be written ({}): the saved game is loaded and played on "
          "in memory; saving is retried",
          path.string(), notice.reason);
      failing = true;
      retryDelay = options.firstRetry;
      retryAt = Now() + retryDelay;
      return;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (!SetUp(reason)) StartFailing("cannot write", reason);
  }

  void FailUnusable(const std::string& what, const std::string& reason) {
    usable = false;
    GiveUp(what, reason);
  }

  // Opens the file for writing and sets it up; false and why not (the connection is closed).
  bool OpenWritable(bool create, std::string& reason) {
    Close();
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.c_str(), &db, flags, Vfs());
    if (rc != SQLITE_OK) {
      reason = Reason(db, rc);
      Close();
      return false;
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
      reason = "the file is read-only";
      Close();
      return false;
    }
    return SetUp(reason);
  }

  bool SetUp(std::string& reason) {
    if (!Configure()) {
      reason = Reason(db, sqlite3_errcode(db));
      Close();
      return false;
    }
    if (!StartCheckpointer(reason)) {
      Close();
      return false;
    }
    writable = true;
    return true;
  }

  // Opens an existing file and reads every record. Only reads: a damaged file is left exactly
  // as it was found, and closing must not fold a leftover write-ahead log into it.
  ReadOutcome ReadExisting(std::string& reason) {
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, Vfs());
    if (rc != SQLITE_OK) {
      Close();
      rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, Vfs());
    }
    if (rc != SQLITE_OK) {
      reason = Reason(db, rc);
      Close();
      return ReadOutcome::Unreadable;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ReadOutcome outcome = ReadAll(reason);
    std::error_code ec;
    const int code = sqlite3_errcode(db) & 0xFF;
    const std::filesystem::path log = WithSuffix(path, "-wal");
    const bool noLog =
        !std::filesystem::exists(log, ec) || std::filesystem::file_size(log, ec) == 0;
    if (outcome == ReadOutcome::Unreadable && noLog &&
        (code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_IOERR ||
         code == SQLITE_FULL)) {
      // On a read-only mount or a full disk the log's index cannot be made. Without a log there
      // is nothing it would add, and the file can be read as it lies.
      unwritable = reason;
      values.clear();
      Close();
      rc = sqlite3_open_v2(ImmutableUri().c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                           Vfs());
      outcome = rc == SQLITE_OK ? ReadAll(reason) : Failure(reason, rc);
    }
    if (outcome != ReadOutcome::Loaded) {
      values.clear();
      Close();
    }
    return outcome;
  }

  std::string ImmutableUri() const {
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(path).string()) {
      if (c == '?' || c == '#' || c == '%') {
        uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
      } else {
        uri += c;
      }
    }
    return uri + "?immutable=1";
  }

  static bool IsDamage(int rc) {
    rc &= 0xFF;
    return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB || rc == SQLITE_FORMAT;
  }

  ReadOutcome Failure(std::string& reason, int rc) {
    reason = Reason(db, rc);
    return IsDamage(rc) ? ReadOutcome::Damaged : ReadOutcome::Unreadable;
  }

  ReadOutcome ReadAll(std::string& reason) {
    Statement schema;
    if (!schema.Prepare(db, "SELECT name FROM sqlite_schema WHERE type = 'table'"))
      return Failure(reason, sqlite3_errcode(db));
    bool hasKv = false;
    bool hasTables = false;
    int rc;
    while ((rc = sqlite3_step(schema.stmt)) == SQLITE_ROW) {
      hasTables = true;
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(schema.stmt, 0));
      if (name && std::strcmp(name, "kv") == 0) hasKv = true;
    }
    if (rc != SQLITE_DONE) return Failure(reason, rc);
    if (!hasKv) {
      if (!hasTables) return ReadOutcome::Loaded;  // a store that never held a record
      reason = "the file holds no kv table";
      return ReadOutcome::Damaged;
    }

    Statement check;
    if (!check.Prepare(db, "PRAGMA quick_check")) return Failure(reason, sqlite3_errcode(db));
    rc = sqlite3_step(check.stmt);
    if (rc != SQLITE_ROW) return Failure(reason, rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0) {
      reason = "the file is damaged (" + FirstFault(verdict ? verdict : "") + ")";
      return ReadOutcome::Damaged;
    }

    Statement all;
    if (!all.Prepare(db, "SELECT key, value FROM kv")) {
      reason = "the kv table is not the store's (" + std::string(sqlite3_errmsg(db)) + ")";
      return ReadOutcome::Damaged;
    }
    while ((rc = sqlite3_step(all.stmt)) == SQLITE_ROW) {
      const auto* k = sqlite3_column_text(all.stmt, 0);
      const auto kn = static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 0));
      const auto* v = sqlite3_column_text(all.stmt, 1);
      const auto vn = static_cast<std::size_t>(sqlite3_column_bytes(all.stmt, 1));
      values.emplace(std::string(reinterpret_cast<const char*>(k), kn),
                     v ? std::string(reinterpret_cast<const char*>(v), vn) : std::string());
    }
    if (rc != SQLITE_DONE) return Failure(reason, rc);
    return ReadOutcome::Loaded;
  }

  std::filesystem::path DamagedName() const {
    const std::string stamp = FileTimeStamp();
    std::filesystem::path name = WithSuffix(path, ".damaged-" + stamp);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(name, ec); ++n)
      name = WithSuffix(path, ".damaged-" + stamp + "-" + std::to_string(n));
    return name;
  }

  // Keeps the damaged file, writes what can still be read into a fresh file in its place and
  // goes on from there. Each step leaves either the damaged file or the fresh one at `path`, so
  // a crash on the way only means doing it again at the next start.
  void Recover(const std::string& why) {
    Close();
    StoreSalvage::Rows rows = StoreSalvage::Recover(path);
    const std::filesystem::path kept = DamagedName();
    const std::filesystem::path log = WithSuffix(path, "-wal");
    std::error_code ec;
    const bool hasLog = std::filesystem::exists(log, ec);
    std::string reason;
    if (!CopyExactly(path, kept) || (hasLog && !CopyExactly(log, WithSuffix(kept, "-wal")))) {
      reason = "the damaged file cannot be kept";
    } else if (!WriteFresh(rows, reason)) {
      reason = "no fresh file can be written (" + reason + ")";
    }
    values = std::move(rows);
    notice.kind = StoreNotice::Kind::Recovered;
    notice.reason = why;
    notice.recoveredRecords = values.size();
    if (!reason.empty()) {
      // The damaged file must not be written over: the game goes on from what was read.
      return GiveUp("cannot recover",
                    why + "; " + std::to_string(values.size()) + " records read, but " + reason);
    }
    notice.damagedCopy = kept;
    Log::Errorf(
        "SqliteStore: \"{}\" was damaged ({}): kept as \"{}\"; {} records recovered into a "
        "fresh file",
        path.string(), why, kept.string(), values.size());
    SyncFolder(path);
    std::string openReason;
    if (!OpenWritable(false, openReason)) StartFailing("cannot write", openReason);
  }

  bool WriteFresh(const StoreSalvage::Rows& rows, std::string& reason) {
    const std::filesystem::path fresh = WithSuffix(path, ".recovering");
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
      std::filesystem::remove(WithSuffix(fresh, suffix), ec);
    sqlite3* out = nullptr;
    int rc =
        sqlite3_open_v2(fresh.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, Vfs());
    bool ok = rc == SQLITE_OK &&
              Exec(out, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)") &&
              Exec(out, "BEGIN");
    Statement insert;
    ok = ok && insert.Prepare(out, "INSERT INTO kv(key, value) VALUES(?1, ?2)");
    for (auto it = rows.begin(); ok && it != rows.end(); ++it) {
      sqlite3_bind_text(insert.stmt, 1, it->first.data(), static_cast<int>(it->first.size()),
                        SQLITE_STATIC);
      sqlite3_bind_text(insert.stmt, 2, it->second.data(), static_cast<int>(it->second.size()),
                        SQLITE_STATIC);
      ok = sqlite3_step(insert.stmt) == SQLITE_DONE;
      sqlite3_reset(insert.stmt);
    }
    ok = ok && Exec(out, "COMMIT");
    if (!ok) reason = Reason(out, rc != SQLITE_OK ? rc : sqlite3_errcode(out));
    insert.Reset();
    sqlite3_close_v2(out);
    if (!ok || !SyncFile(fresh)) {
      if (ok) reason = "the fresh file cannot be synced";
      std::filesystem::remove(fresh, ec);
      return false;
    }
    // The old log and index belong to the damaged file; left there they would be read into
    // the fresh one.
    for (const char* suffix : {"-wal", "-shm"})
      std::filesystem::remove(WithSuffix(path, suffix), ec);
    std::filesystem::rename(fresh, path, ec);
    if (ec) {
      reason = ec.message();
      return false;
    }
    return true;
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

  bool StartCheckpointer(std::string& reason) {
    sqlite3* second = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &second, SQLITE_OPEN_READWRITE, Vfs());
    // Reading the journal mode makes the connection open the log, which checkpoints need.
    if (rc == SQLITE_OK &&
        (!Exec(second, "PRAGMA journal_mode=WAL") || !Exec(second, "PRAGMA synchronous=NORMAL") ||
         !Exec(second, "PRAGMA wal_autocheckpoint=0")))
      rc = sqlite3_errcode(second);
    if (rc != SQLITE_OK) {
      reason = "cannot open a second connection: " + Reason(second, rc);
      sqlite3_close_v2(second);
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

  // Opens the file again after a failure. The file may have lost or never got the changes
  // since, so every value is written.
  bool Reopen() {
    std::string reason;
    if (!OpenWritable(true, reason)) {
      StartFailing("cannot write", reason);
      return false;
    }
    wipe = true;
    for (const auto& [key, value] : values) dirty.insert(key);
    return true;
  }

  // A commit that meets the checkpointer starting a new log is deferred (false, changes kept)
  // unless `mayWait`; so is one while a failed write waits for its retry.
  bool Commit(bool mayWait) {
    if (dirty.empty() && !wipe) return writable && !failing;
    if (memoryOnly) {
      // Nothing can be made durable any more; the values stay in memory.
      dirty.clear();
      wipe = false;
      return false;
    }
    if (!writable) {
      if (!mayWait && Now() < retryAt) return false;
      if (!Reopen()) return false;
    }
    std::unique_lock gate(writeGate, std::try_to_lock);
    if (!gate.owns_lock()) {
      if (!mayWait) return false;
      gate.lock();
    }
    const std::optional<std::string> failure = WriteTransaction();
    // Closing the file stops the checkpointer, which may be waiting for the gate.
    gate.unlock();
    if (failure) {
      if (!failure->empty()) StartFailing("cannot write", *failure);
      return false;
    }
    if (failing) {
      Log::Infof("SqliteStore: \"{}\" is written again; saving goes on", path.string());
      failing = false;
    }
    busyReported = false;
    dirty.clear();
    wipe = false;
    return true;
  }

  bool TakeBackup() {
    if (db == nullptr) return false;
    const std::filesystem::path name = StoreBackups::NextName(path);
    const std::filesystem::path partial = WithSuffix(name, ".partial");
    std::error_code ec;
    std::filesystem::remove(partial, ec);
    sqlite3* out = nullptr;
    int rc =
        sqlite3_open_v2(partial.c_str(), &out, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
      sqlite3_backup* backup = sqlite3_backup_init(out, "main", db, "main");
      rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(out);
      if (backup) sqlite3_backup_finish(backup);
      if (rc == SQLITE_DONE) rc = SQLITE_OK;
      // A backup is a plain file of its own: no log beside it.
      if (rc == SQLITE_OK && !Exec(out, "PRAGMA journal_mode=DELETE")) rc = sqlite3_errcode(out);
    }
    const std::string reason = rc == SQLITE_OK ? std::string() : Reason(out, rc);
    sqlite3_close_v2(out);
    const bool ok =
        rc == SQLITE_OK && SyncFile(partial) && (std::filesystem::rename(partial, name, ec), !ec);
    if (!ok) {
      std::filesystem::remove(partial, ec);
      if (!backupFailureReported)
        Log::Warningf("SqliteStore: no backup of \"{}\" could be written: {}", path.string(),
                      reason.empty() ? (ec ? ec.message() : "the disk did not take it") : reason);
      backupFailureReported = true;
      return false;
    }
    backupFailureReported = false;
    SyncFolder(name);
    StoreBackups::Prune(path, options.keptBackups);
    return true;
  }
};

SqliteStore::SqliteStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& path,
                                               SqliteStoreOptions options) {
  auto impl = std::make_unique<Impl>();
  impl->path = path;
  impl->options = std::move(options);
  impl->OpenFile();
  return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(impl)));
}

SqliteStore::~SqliteStore() {
  // Whatever is still pending is written before the file is let go; closing may wait for a
  // lock, as no frame is running any more.
  WriteLater();
  if (impl_->memoryOnly) return;
  if (impl_->db && impl_->writable) sqlite3_busy_timeout(impl_->db, kClosingBusyTimeoutMs);
  if (!impl_->Commit(true) && PendingCount() > 0)
    Log::Errorf("SqliteStore: {} changes could not be written to \"{}\"", PendingCount(),
                impl_->path.string());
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

bool SqliteStore::TakeBackup() { return impl_->TakeBackup(); }

bool SqliteStore::IsPersistent() const { return impl_->writable && !impl_->failing; }

bool SqliteStore::IsUsable() const { return impl_->usable; }

const StoreNotice& SqliteStore::Notice() const { return impl_->notice; }

const std::filesystem::path& SqliteStore::Path() const { return impl_->path; }

}  // namespace engine
