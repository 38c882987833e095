// The store under disk faults, damaged files and backups.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackups.h"
#include "support/FaultVfs.h"
#include "support/TestSupport.h"

namespace {

using engine::LogCapture;
using engine::SqliteStore;
using engine::SqliteStoreOptions;
using engine::StoreNotice;
using testing_support::FaultVfs;
using testing_support::TempDir;
using namespace std::chrono_literals;

// Reads in binary so that comparisons are byte for byte. A file that can't be opened gives an
// empty string.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Counts the lines of one level that mention SqliteStore, so messages from other parts of the
// engine don't disturb the totals.
std::size_t StoreLines(const LogCapture& log, engine::LogLevel level) {
  std::size_t n = 0;
  for (const auto& line : log.Lines())
    if (line.level == level && line.text.find("SqliteStore") != std::string::npos) ++n;
  return n;
}

// Uses its own SQLite connection to change the file behind the store's back. ASSERT returns from
// this helper alone, so a caller carries on after a failure here, though the test is marked as
// failed.
void Exec(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A store on the fault VFS whose retry clock the test moves by hand.
class FaultyDiskTest : public ::testing::Test {
 protected:
  void SetUp() override { FaultVfs::Install(); }
  void TearDown() override { FaultVfs::Install(); }

  std::unique_ptr<SqliteStore> Open() {
    SqliteStoreOptions options;
    options.vfs = FaultVfs::kName;
    // The store reads now_ through this fixture, so adding to now_ moves the retry time of a store
    // that is already open. The store must not outlive the fixture.
    options.clock = [this] { return now_; };
    return SqliteStore::Open(path_, options);
  }

  TempDir dir_;
  // Initialised from dir_, so it has to stay declared after it.
  std::filesystem::path path_ = dir_ / "save.db";
  std::chrono::steady_clock::time_point now_{};
};

TEST_F(FaultyDiskTest, AFullDiskLosesNothingAndSavingResumesWhenSpaceIsBack) {
  auto store = Open();
  store->Set("UserGameData0", "before");
  ASSERT_TRUE(store->Commit());

  LogCapture log;
  FaultVfs::SetDiskFull(true);
  store->Set("UserGameData0", "during");
  store->Set("OVDockData102001", "rebuilt");
  EXPECT_FALSE(store->Commit());
  EXPECT_FALSE(store->IsPersistent());
  // The failure is logged once. The same count is checked again after the retries, which shows
  // that they add no further errors.
  EXPECT_EQ(StoreLines(log, engine::LogLevel::Error), 1u);

  // Until the back-off has passed no write is tried at all.
  const int failed = FaultVfs::FailedWrites();
  // New values are still accepted during the wait and must reach the file with the others.
  store->Set("UserData0", "stamped");
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(FaultVfs::FailedWrites(), failed);

  // Still full at the retry: quietly waits longer.
  now_ += 2s;
  // This retry happens at 2 s, fails and doubles the wait to 4 s. At 4 s the commit is still
  // refused, although there is space again, and at 6 s it goes through.
  EXPECT_FALSE(store->Commit());
  EXPECT_GT(FaultVfs::FailedWrites(), failed);
  now_ += 2s;
  FaultVfs::SetDiskFull(false);
  EXPECT_FALSE(store->Commit()) << "the second wait is twice as long";
  now_ += 2s;
  EXPECT_TRUE(store->Commit());
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->PendingCount(), 0u);
  EXPECT_EQ(StoreLines(log, engine::LogLevel::Error), 1u);
  // The one Info line goes with the recovery, as the single Error line goes with the failure.
  EXPECT_EQ(StoreLines(log, engine::LogLevel::Info), 1u);

  store.reset();
  // Opened without the fault VFS, so the values are read through SQLite's ordinary file access.
  auto again = SqliteStore::Open(path_);
  EXPECT_EQ(again->GetString("UserGameData0"), "during");
  EXPECT_EQ(again->GetString("OVDockData102001"), "rebuilt");
  EXPECT_EQ(again->GetString("UserData0"), "stamped");
}

TEST_F(FaultyDiskTest, AFileGoneWhileWritingFailedIsWrittenAfreshWithEveryValue) {
  auto store = Open();
  store->Set("a", "1");
  ASSERT_TRUE(store->Commit());
  FaultVfs::SetDiskFull(true);
  store->Set("b", "2");
  EXPECT_FALSE(store->Commit());
  // The database goes together with its write-ahead log and shared-memory file, so nothing on disk
  // still holds "a".
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path_.string() + suffix);
  FaultVfs::SetDiskFull(false);
  now_ += 2s;
  // "a" was committed long before and isn't a pending change. It can reach the new file only
  // because the store writes out every value it holds, not just the pending ones.
  ASSERT_TRUE(store->Commit());
  store.reset();
  auto again = SqliteStore::Open(path_);
  EXPECT_EQ(again->GetString("a"), "1");
  EXPECT_EQ(again->GetString("b"), "2");
}

TEST_F(FaultyDiskTest, AReadOnlyFileIsLoadedPlayedOnInMemoryAndWrittenOnceItCanBe) {
  {
    auto store = SqliteStore::Open(path_);
    store->Set("UserGameData0", R"({"Level":9})");
    ASSERT_TRUE(store->Commit());
  }
  // Taken after the scope has closed the store, so later comparisons start from a file at rest.
  const std::string bytes = ReadAll(path_);
  FaultVfs::SetReadOnly(true);
  LogCapture log;
  auto store = Open();
  // The store is usable but not persistent: its contents were loaded and can be read and changed,
  // while nothing can be written for now.
  EXPECT_TRUE(store->IsUsable());
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_EQ(store->Notice().kind, StoreNotice::Kind::ReadOnly);
  EXPECT_EQ(store->GetString("UserGameData0"), R"({"Level":9})");
  EXPECT_EQ(StoreLines(log, engine::LogLevel::Error), 1u);

  store->Set("UserGameData0", R"({"Level":10})");
  EXPECT_FALSE(store->Commit());
  // The retry at 2 s fails and doubles the wait, so the next one is due at 6 s. That is why the
  // clock moves by 4 s once the file can be written.
  now_ += 2s;
  EXPECT_FALSE(store->Commit());
  EXPECT_EQ(ReadAll(path_), bytes) << "a read-only file is never changed";

  FaultVfs::SetReadOnly(false);
  now_ += 4s;
  EXPECT_TRUE(store->Commit());
  EXPECT_EQ(StoreLines(log, engine::LogLevel::Error), 1u);
  store.reset();
  EXPECT_EQ(SqliteStore::Open(path_)->GetString("UserGameData0"), R"({"Level":10})");
}

TEST(SqliteStoreFaultTest, AFileSizeLimitFailsTheWriteAndRaisingItLetsSavingResume) {
  TempDir dir;
  const auto path = dir / "save.db";
  // Resource limits and signal settings belong to a process, so a child takes them on and the test
  // runner stays unaffected. The child leaves with _exit, which skips the runner's cleanup, and
  // its exit code tells which step failed.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // A file size limit makes the disk "full" for this process only.
    SqliteStoreOptions options;
    // No waiting before a retry, because this store runs on the real clock and must try again as
    // soon as the limit is raised.
    options.firstRetry = 0ms;
    auto store = SqliteStore::Open(path, options);
    store->Set("small", "1");
    if (!store->Commit()) _exit(10);
    // By default, writing past the size limit raises SIGXFSZ and ends the process. With the signal
    // ignored, the write fails with an error that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers only the soft limit. The hard limit stays as it was, so an unprivileged process may
    // raise the soft one again below.
    const rlimit full{64 * 1024, limit.rlim_max};
    if (setrlimit(RLIMIT_FSIZE, &full) != 0) _exit(11);
    // At 256 KiB the value can't fit under the 64 KiB limit, while the small record before it did.
    store->Set("big", std::string(256 * 1024, 'b'));
    if (store->Commit()) _exit(12);
    if (store->IsPersistent()) _exit(13);
    store->Set("after", "2");
    if (store->Commit()) _exit(14);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(15);
    // This commit has to write both the large value that failed and the one set after it.
    if (!store->Commit()) _exit(16);
    store.reset();
    auto again = SqliteStore::Open(path);
    _exit(again->GetString("small") == "1" && again->Get("big")->size() == 256 * 1024 &&
                  again->GetString("after") == "2"
              ? 0
              : 17);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The exit code has a meaning only if the child ended normally and was not killed by a signal.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Fills a store with 400 rows of 200 bytes: about 25 pages.
void FillStore(const std::filesystem::path& path) {
  auto store = SqliteStore::Open(path);
  // The value follows from the key's number, so a recovered row can be checked without a list:
  // key27 holds 200 times 'b', as 27 % 26 = 1.
  for (int i = 0; i < 400; ++i)
    store->Set("key" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  ASSERT_TRUE(store->Commit());
}

struct Damage {
  const char* name;
  // Damages a store file written by FillStore.
  void (*apply)(const std::filesystem::path& path);
  // How many of the 400 rows must come back, at least.
  std::size_t recoverable;
  // Whether every row that comes back must be as written (damage inside a row can leave it
  // readable with other bytes).
  bool exact = true;
};

class DamagedFileTest : public ::testing::TestWithParam<Damage> {};

// Damages a closed store file, opens it, and checks three things: the damaged bytes are kept in a
// copy beside it, the readable rows are back, and the store goes on saving under the old path.
TEST_P(DamagedFileTest, IsKeptByteForByteAndWhatCanBeReadGoesOn) {
  TempDir dir;
  const auto path = dir / "save.db";
  FillStore(path);
  GetParam().apply(path);
  // Read before the store is opened, since opening replaces the file at this path.
  const std::string damaged = ReadAll(path);

  LogCapture log;
  std::size_t recovered = 0;
  {
    auto store = SqliteStore::Open(path);
    EXPECT_TRUE(store->IsPersistent());
    const StoreNotice& notice = store->Notice();
    ASSERT_EQ(notice.kind, StoreNotice::Kind::Recovered);
    EXPECT_EQ(ReadAll(notice.damagedCopy), damaged);
    EXPECT_EQ(notice.damagedCopy.parent_path(), path.parent_path());
    EXPECT_TRUE(notice.damagedCopy.filename().string().starts_with("save.db.damaged-"));
    recovered = store->Keys().size();
    EXPECT_EQ(notice.recoveredRecords, recovered);
    EXPECT_GE(recovered, GetParam().recoverable);
    for (const std::string& key : store->Keys()) {
      if (!GetParam().exact) break;
      // Skips the three letters of "key", so "key27" gives 27 and the expected letter 'b'.
      const int i = std::stoi(key.substr(3));
      EXPECT_EQ(store->GetString(key), std::string(200, static_cast<char>('a' + i % 26))) << key;
    }
    // Added after the loop above, because std::stoi would throw on the empty rest of "new".
    store->Set("new", "value");
    EXPECT_TRUE(store->Commit());
  }
  EXPECT_EQ(StoreLines(log, engine::LogLevel::Error), 1u);
  // The next start finds a sound file with the recovered rows and the new one.
  LogCapture next;
  auto store = SqliteStore::Open(path);
  EXPECT_EQ(store->Notice().kind, StoreNotice::Kind::None);
  // The recovered rows plus "new". A second recovery would show up as a notice or an error.
  EXPECT_EQ(store->Keys().size(), recovered + 1);
  EXPECT_EQ(StoreLines(next, engine::LogLevel::Error), 0u);
}

// Changes every seventh byte in [from, to). XOR with a non-zero value alters each byte it touches,
// and the end is cut to the file size, so SIZE_MAX means up to the end.
void Scramble(const std::filesystem::path& path, std::size_t from, std::size_t to) {
  std::string bytes = ReadAll(path);
  for (std::size_t i = from; i < std::min(to, bytes.size()); i += 7)
    bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
  WriteAll(path, bytes);
}

// The number in each case is the least count of rows to come back. Scrambling one 4096-byte page
// can cost about 20 rows, as no more than 20 values of 200 bytes fit in it, so 370 of 400 leaves
// some room. Damage to the header or to the table's name leaves the rows intact, so all 400 are
// expected.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        Damage{"NotADatabase",
               [](const std::filesystem::path& p) {
                 // Keeps the file's length, so that the content alone marks it as not being a
                 // database.
                 WriteAll(p, std::string(ReadAll(p).size(), 'z'));
               },
               0},
        Damage{"EveryPageScrambled",
               [](const std::filesystem::path& p) { Scramble(p, 4096, SIZE_MAX); }, 0, false},
        Damage{"OneLeafScrambled",
               [](const std::filesystem::path& p) { Scramble(p, 10 * 4096, 11 * 4096); }, 370},
        Damage{"HeaderGone",
               [](const std::filesystem::path& p) {
                 std::string bytes = ReadAll(p);
                 // The first 100 bytes of an SQLite file are its header. The pages holding the
                 // rows are left as they were.
                 std::fill(bytes.begin(), bytes.begin() + 100, '\0');
                 WriteAll(p, bytes);
               },
               400},
        Damage{"TableRenamed",
               [](const std::filesystem::path& p) { Exec(p, "ALTER TABLE kv RENAME TO old"); },
               400},
        Damage{"OtherTablesOnly",
               [](const std::filesystem::path& p) {
                 // The file stays a valid SQLite database but has no table of the store's, so
                 // there is nothing to bring back.
                 Exec(p,
                      "DROP TABLE kv; CREATE TABLE notes(n INTEGER); INSERT INTO notes VALUES(1)");
               },
               0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(SqliteStoreFaultTest, AnEmptyFileIsANewStoreNotADamagedOne) {
  TempDir dir;
  const auto path = dir / "save.db";
  // SQLite takes a file of zero bytes for a new, empty database, so no recovery and no damaged
  // copy are called for.
  WriteAll(path, "");
  LogCapture log;
  auto store = SqliteStore::Open(path);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->Notice().kind, StoreNotice::Kind::None);
  EXPECT_EQ(StoreLines(log, engine::LogLevel::Error), 0u);
}

TEST(SqliteStoreFaultTest, BackupsKeepTheLastFiveCommittedStatesNewestFirst) {
  TempDir dir;
  const auto path = dir / "save.db";
  auto store = SqliteStore::Open(path);
  for (int i = 1; i <= 7; ++i) {
    store->Set("turn", std::to_string(i));
    ASSERT_TRUE(store->Commit());
    ASSERT_TRUE(store->TakeBackup());
  }
  // Set after the last backup and never committed before the list is read, so it must not appear
  // in a backup.
  store->Set("turn", "uncommitted");
  const auto backups = engine::StoreBackups::List(path);
  ASSERT_EQ(backups.size(), 5u);
  for (std::size_t i = 0; i < backups.size(); ++i) {
    // Checked before the backup is opened, as opening it may create a log. A backup has to be
    // complete in its single file.
    EXPECT_FALSE(std::filesystem::exists(backups[i].string() + "-wal"));
    auto backup = SqliteStore::Open(backups[i]);
    // Of seven backups the newest five remain: index 0 holds turn 7 and index 4 holds turn 3.
    EXPECT_EQ(backup->GetString("turn"), std::to_string(7 - i)) << backups[i];
    EXPECT_EQ(backup->Notice().kind, StoreNotice::Kind::None);
  }
}

TEST(SqliteStoreFaultTest, ABackupThatCannotBeWrittenIsOneWarning) {
  TempDir dir;
  const auto path = dir / "save.db";
  auto store = SqliteStore::Open(path);
  store->Set("a", "1");
  ASSERT_TRUE(store->Commit());
  // A folder in the way of the next backup's name.
  const std::filesystem::path blocker = engine::StoreBackups::NextName(path).string() + ".partial";
  std::filesystem::create_directory(blocker);
  // A folder with something in it can't be removed by a plain delete, so the obstacle stays in
  // place for both attempts.
  WriteAll(blocker / "inside", "x");
  LogCapture log;
  EXPECT_FALSE(store->TakeBackup());
  EXPECT_FALSE(store->TakeBackup());
  // Both attempts fail, but the second adds no line to the log.
  EXPECT_EQ(StoreLines(log, engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(engine::StoreBackups::List(path).empty());
}

}  // namespace
