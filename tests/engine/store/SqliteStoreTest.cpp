/*
 * Tests the SQLite-backed store in ordinary use and where its file can't be reached. Changes are
 * collected in memory, Commit() writes them, and most tests then open the path again to see what
 * the file really holds. Other cases end the process without a close, watch the write-ahead log
 * grow and vanish, and hold a lock from a second connection. The last group opens paths where no
 * database can exist and expects the store to serve from memory.
 */
#include "engine/store/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "support/TestSupport.h"

namespace {

using engine::LogCapture;
using engine::SqliteStore;
using testing_support::TempDir;

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::size_t StoreErrors(const LogCapture& log) {
  std::size_t n = 0;
  for (const auto& line : log.Lines())
    if (line.level == engine::LogLevel::Error && line.text.find("SqliteStore") != std::string::npos)
      ++n;
  return n;
}

TEST(SqliteStoreTest, CommittedChangesAreThereAfterReopening) {
  TempDir dir;
  const auto path = dir / "save.db";
  {
    auto store = SqliteStore::Open(path);
    ASSERT_TRUE(store->IsPersistent());
    store->Set("UserData0", R"({"ID":0})");
    store->Set("gone", "x");
    store->Set("UserData0", R"({"ID":0,"Coin":"{0,500}"})");
    // Pending changes are counted by key: the two writes to UserData0 count once, and "gone" makes
    // two.
    EXPECT_EQ(store->PendingCount(), 2u);
    ASSERT_TRUE(store->Commit());
    EXPECT_EQ(store->PendingCount(), 0u);
    store->Delete("gone");
    store->Delete("never there");
    // Deleting a key that isn't stored changes nothing, so only "gone" counts.
    EXPECT_EQ(store->PendingCount(), 1u);
    ASSERT_TRUE(store->Commit());
  }
  auto store = SqliteStore::Open(path);
  ASSERT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetString("UserData0"), R"({"ID":0,"Coin":"{0,500}"})");
  EXPECT_FALSE(store->Has("gone"));
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"UserData0"});
  EXPECT_EQ(store->PendingCount(), 0u);
}

TEST(SqliteStoreTest, KeysAndValuesAreStoredVerbatim) {
  TempDir dir;
  // Quotes and SQL in the key would break a statement put together from text, or drop the table.
  const std::string key = "it's\"; DROP TABLE kv; --";
  // The NUL is appended as a character, because a string literal converted to std::string would
  // end at it.
  const std::string value = std::string("line\nbreak, 中文, and a NUL: ") + '\0' + "!";
  {
    auto store = SqliteStore::Open(dir / "save.db");
    store->Set(key, value);
    store->Set("empty", "");
    ASSERT_TRUE(store->Commit());
  }
  auto store = SqliteStore::Open(dir / "save.db");
  EXPECT_EQ(store->Get(key), value);
  // An empty value is still a stored value and must not come back as a missing key.
  EXPECT_EQ(store->Get("empty"), "");
}

TEST(SqliteStoreTest, DeleteAllThenSetKeepsOnlyTheNewKeys) {
  TempDir dir;
  {
    auto store = SqliteStore::Open(dir / "save.db");
    store->Set("a", "1");
    store->Set("b", "2");
    ASSERT_TRUE(store->Commit());
    store->DeleteAll();
    // Set after DeleteAll in the same commit, so the order must hold: clearing the table last
    // would lose "c" too.
    store->Set("c", "3");
    ASSERT_TRUE(store->Commit());
  }
  auto store = SqliteStore::Open(dir / "save.db");
  EXPECT_EQ(store->Keys(), std::vector<std::string>{"c"});
}

TEST(SqliteStoreTest, PendingChangesAreWrittenWhenTheStoreCloses) {
  TempDir dir;
  // The temporary store is destroyed at the end of the statement. No Commit() is called, so the
  // closing itself must write the change.
  SqliteStore::Open(dir / "save.db")->Set("late", "kept");
  EXPECT_EQ(SqliteStore::Open(dir / "save.db")->GetString("late"), "kept");
}

TEST(SqliteStoreTest, ACommittedRecordSurvivesTheProcessBeingKilled) {
  TempDir dir;
  const auto path = dir / "save.db";
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    auto store = SqliteStore::Open(path);
    store->Set("UserGameData0", R"({"Level":7})");
    if (!store->IsPersistent() || !store->Commit()) _exit(3);
    // SIGKILL can't be caught, so no destructor runs and the store gets no chance to close its
    // file. The exit codes 3 and 4 would tell a failed commit from a signal that didn't end the
    // child.
    raise(SIGKILL);
    _exit(4);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // The test needs death by signal. A normal exit means that the child never got as far, and its
  // code is printed.
  ASSERT_TRUE(WIFSIGNALED(status)) << "child exited with " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
  // The record was never checkpointed: it lives only in the write-ahead log.
  EXPECT_TRUE(std::filesystem::exists(path.string() + "-wal"));

  auto store = SqliteStore::Open(path);
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->GetString("UserGameData0"), R"({"Level":7})");
}

TEST(SqliteStoreTest, TheLogIsFoldedBackWhileOpenAndRemovedAtClose) {
  TempDir dir;
  const auto path = dir / "save.db";
  const std::string value(300, 'v');
  {
    auto store = SqliteStore::Open(path);
    for (int commit = 0; commit < 200; ++commit) {
      // The keys run without gaps from k0 to k3999, as the last commit gives 199 * 20 + 19 = 3999.
      for (int i = 0; i < 20; ++i) store->Set("k" + std::to_string(commit * 20 + i), value);
      // A commit that meets the checkpointer starting a new log is kept for the next one.
      int attempts = 0;
      // A refused commit keeps its changes pending, so calling it again is enough. The count
      // starts anew for each batch and ends the test if a commit never succeeds.
      while (!store->Commit()) {
        ASSERT_LT(++attempts, 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      // The game commits at most once a frame; back to back, a loaded machine may starve the
      // checkpointer's thread for the whole loop.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Without checkpoints the log would hold all 4000 records (about 6 MB).
    EXPECT_LT(std::filesystem::file_size(path.string() + "-wal"), 4u * 1024 * 1024);
  }
  // Closing folds the rest of the log into the database and removes it, so the main file alone
  // must give all 4000 records below.
  EXPECT_FALSE(std::filesystem::exists(path.string() + "-wal"));
  auto store = SqliteStore::Open(path);
  EXPECT_EQ(store->Keys().size(), 4000u);
  EXPECT_EQ(store->GetString("k3999"), value);
}

TEST(SqliteStoreTest, AFileLockedByAnotherProcessKeepsTheChangesForTheNextCommit) {
  TempDir dir;
  const auto path = dir / "save.db";
  auto store = SqliteStore::Open(path);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once without changing any data. A second connection is
  // enough here, as SQLite locks between connections and not just between processes.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  LogCapture log;
  store->Set("a", "1");
  EXPECT_FALSE(store->Commit());
  store->Set("b", "2");
  EXPECT_FALSE(store->Commit());
  // Two commits failed for the same reason, and the second adds no error line.
  EXPECT_EQ(StoreErrors(log), 1u);
  // A lock is a passing obstacle: the store still counts as persistent and keeps both changes for
  // the next commit.
  EXPECT_TRUE(store->IsPersistent());
  EXPECT_EQ(store->PendingCount(), 2u);

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  EXPECT_TRUE(store->Commit());
  store.reset();
  store = SqliteStore::Open(path);
  EXPECT_EQ(store->GetString("a"), "1");
  EXPECT_EQ(store->GetString("b"), "2");
}

struct UnusablePath {
  const char* name;
  // Receives the test's own folder and returns a path inside it, or the folder itself, where no
  // database can be opened.
  std::filesystem::path (*make)(const TempDir&);
};

class SqliteStoreUnusablePathTest : public ::testing::TestWithParam<UnusablePath> {};

TEST_P(SqliteStoreUnusablePathTest, LogsOneLineAndServesFromMemory) {
  TempDir dir;
  const auto path = GetParam().make(dir);
  LogCapture log;
  auto store = SqliteStore::Open(path);
  EXPECT_FALSE(store->IsPersistent());
  EXPECT_FALSE(store->IsUsable());
  ASSERT_EQ(StoreErrors(log), 1u);
  EXPECT_TRUE(log.Contains(path.string()));

  store->Set("SettingData0", R"({"Sound":true})");
  // The commit reports failure because nothing reaches a disk, yet the values stay readable and,
  // as checked below, don't pile up as pending changes.
  EXPECT_FALSE(store->Commit());
  store->Set("b", "2");
  store->Commit();
  EXPECT_EQ(store->GetString("SettingData0"), R"({"Sound":true})");
  EXPECT_EQ(store->GetString("b"), "2");
  EXPECT_EQ(store->PendingCount(), 0u);
  store.reset();
  // Closing must not report the same trouble a second time.
  EXPECT_EQ(StoreErrors(log), 1u);
}

// The three cases are a folder in place of the file, a regular file used as a folder, and parent
// folders that don't exist, which the store doesn't create.
INSTANTIATE_TEST_SUITE_P(
    Paths, SqliteStoreUnusablePathTest,
    ::testing::Values(UnusablePath{"Directory", [](const TempDir& d) { return d.Path(); }},
                      UnusablePath{"UnderARegularFile",
                                   [](const TempDir& d) {
                                     WriteAll(d / "file", "plain");
                                     return d / "file" / "save.db";
                                   }},
                      UnusablePath{"MissingFolder",
                                   [](const TempDir& d) { return d / "no" / "such" / "save.db"; }}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
