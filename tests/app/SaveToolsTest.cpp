// The executable's save handling end to end: where a run keeps its game, the save tools, the
// tables checked before play.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Json.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/StoreBackups.h"
#include "support/TestSupport.h"

namespace {

using testing_support::TempDir;

// What one run left behind. The code stays -1 unless the command exited normally.
struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

// A file that cannot be opened reads as an empty string, so callers see a missing file as empty
// content rather than as an error.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
// before the next command reads it.
void WriteAll(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Runs the game with `args` (and `env` before it), capturing both outputs.
Result RunGame(const TempDir& dir, const std::string& args, const std::string& env = "") {
  const auto out = dir / "stdout.txt";
  const auto err = dir / "stderr.txt";
  // env is raw shell text in front of the program: a variable assignment, or a whole command
  // ending in ";" that runs first. Standard input comes from /dev/null, so a run can't wait for
  // typing. The output files have fixed names and are overwritten by the next call in the same
  // directory.
  const std::string command = env + " " + HARBORLAND_EXE + " " + args + " >" + out.string() +
                              " 2>" + err.string() + " </dev/null";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadAll(out), ReadAll(err)};
}

// Counts occurrences, not lines: two hits on one line count as 2. The search resumes one character
// further on, so overlapping hits count as well, as "aa" does twice in "aaa".
std::size_t Lines(const std::string& text, const std::string& fragment) {
  std::size_t n = 0;
  for (std::size_t at = text.find(fragment); at != std::string::npos;
       at = text.find(fragment, at + 1))
    ++n;
  return n;
}

TEST(SaveRuns, TestRunsWithoutSaveNeverTouchTheRealSave) {
  TempDir dir;
  // Points the data home at a directory that does not exist yet, so its absence after the three
  // runs proves that nothing was stored there.
  const std::string env = "XDG_DATA_HOME=" + (dir / "data").string();
  EXPECT_EQ(RunGame(dir, "--headless --frames 30", env).code, 0);
  EXPECT_EQ(RunGame(dir, "--headless --showcase --frames 3", env).code, 0);
  EXPECT_EQ(RunGame(dir, "--autoplay economy --seconds 5", env).code, 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "data"));
}

TEST(SaveRuns, ASavePathThatCannotBeUsedIsExitFourWithOneLine) {
  TempDir dir;
  WriteAll(dir / "file", "x");
  // Two ways for a path to be unusable: it is itself a directory, or its parent is a regular file.
  for (const std::string& save : {dir.Path().string(), (dir / "file" / "save.db").string()}) {
    const Result r = RunGame(dir, "--headless --frames 3 --save " + save);
    EXPECT_EQ(r.code, 4) << save;
    EXPECT_EQ(Lines(r.err, " E "), 1u) << r.err;
  }
}

TEST(SaveRuns, AutoplayWithoutAReportPrintsItsSummary) {
  TempDir dir;
  const Result r = RunGame(dir, "--autoplay economy --seconds 30");
  ASSERT_EQ(r.code, 0) << r.err;
  // The whole of standard output must parse, so a log line printed there would break this test.
  const auto json = engine::ParseJson(r.out);
  ASSERT_TRUE(json) << r.out;
  EXPECT_DOUBLE_EQ((*json)["game_seconds"].get<double>(), 30.0);
}

TEST(SaveRuns, ABrokenTableEndsTheRunBeforeItStartsWithOneLine) {
  TempDir dir;
  // The table is spoiled in a copy, so the resources shared with the other tests stay intact.
  const auto resources = dir / "resources";
  std::filesystem::copy(testing_support::ResourceDir(), resources,
                        std::filesystem::copy_options::recursive);
  WriteAll(resources / "ConfigFile/GameConfig/OVParkConfig101004.bytes", "not sealed at all");
  const Result r = RunGame(dir, "--headless --seconds 600 --save " + (dir / "s.db").string(),
                           "HL_RESOURCES=" + resources.string());
  EXPECT_EQ(r.code, 3);
  EXPECT_EQ(Lines(r.err, " E "), 1u) << r.err;
  EXPECT_EQ(Lines(r.err, "OVParkConfig101004"), 1u) << r.err;
  EXPECT_EQ(Lines(r.err, "stopped after"), 0u) << "no frame ran";
  // Here env is a command that writes the settings file before the game starts. HL_RESOURCES is
  // not passed this time, so the spoiled copy plays no part and the key alone is at issue.
  const Result key = RunGame(dir, "--headless --frames 3 --settings " + (dir / "k.json").string(),
                             "echo '{\"cipher_key\":\"00000000000000000000000000000000\"}' > " +
                                 (dir / "k.json").string() + ";");
  EXPECT_EQ(key.code, 3);
  EXPECT_EQ(Lines(key.err, " E "), 1u) << key.err;
  EXPECT_EQ(Lines(key.err, "the key is wrong"), 1u) << key.err;
}

class SaveToolsTest : public ::testing::Test {
 protected:
  // A save that has been played twice: one backup, taken at the second start.
  void SetUp() override {
    WriteAll(dir_ / "settings.json", R"({"auto_accept_privacy":true})");
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on both
    // plays having succeeded.
    ASSERT_EQ(Play(30).code, 0);
    ASSERT_EQ(Play(10).code, 0);
  }
  Result Play(int seconds) {
    return RunGame(dir_, "--headless --seconds " + std::to_string(seconds) + " --save " + save_ +
                             " --settings " + (dir_ / "settings.json").string());
  }
  // Adds the fixture's save path, so args holds only the tool option and its value.
  Result Tool(const std::string& args) { return RunGame(dir_, args + " --save " + save_); }
  // Opens the store afresh on each call, so it reads what the finished process left on disk.
  std::string GameRecord() { return engine::SqliteStore::Open(save_)->GetString("UserGameData0"); }

  TempDir dir_;
  // Built from dir_, which must therefore stay declared before it.
  std::string save_ = (dir_ / "save.db").string();
};

TEST_F(SaveToolsTest, ExportThenImportGivesTheSameRecordsAndBacksTheSaveUpFirst) {
  const std::string exported = (dir_ / "export.json").string();
  const Result out = Tool("--export-save " + exported);
  ASSERT_EQ(out.code, 0) << out.err;
  const auto json = engine::ParseJson(ReadAll(exported));
  ASSERT_TRUE(json);
  EXPECT_EQ((*json)["format"], "harborland-save");
  EXPECT_EQ((*json)["version"], 1);
  const std::string game = GameRecord();
  EXPECT_EQ((*json)["records"]["UserGameData0"], game);

  ASSERT_EQ(Play(20).code, 0);
  // Guards the check after the import: had the extra play not altered the record, finding the old
  // one again would prove nothing.
  EXPECT_NE(GameRecord(), game);
  // Counted after the extra play, because a start can add a backup of its own; the difference of
  // one below then belongs to the import alone.
  const std::size_t backups = engine::StoreBackups::List(save_).size();
  const Result in = Tool("--import-save " + exported);
  ASSERT_EQ(in.code, 0) << in.err;
  EXPECT_EQ(GameRecord(), game);
  EXPECT_EQ(engine::StoreBackups::List(save_).size(), backups + 1);
}

TEST_F(SaveToolsTest, ABadImportFileChangesNothingAndSaysWhy) {
  struct Case {
    const char* name;
    std::string text;
    const char* why;
  };
  // The cases fail at different depths: the JSON itself, the format, the version, a key, a field,
  // and last a record whose DockID 102001 contradicts the 102002 in its key.
  const Case cases[] = {
      {"not JSON", "{", "is not a JSON object"},
      {"another format", R"({"format":"x","version":1,"records":{}})", "not an exported save"},
      {"a newer version", R"({"format":"harborland-save","version":2,"records":{"a":"b"}})",
       "version"},
      {"an unknown key", R"({"format":"harborland-save","version":1,"records":{"Mine0":"{}"}})",
       "\"Mine0\": no record of the game has this key"},
      {"an unreadable gold",
       R"({"format":"harborland-save","version":1,"records":{"UserGameData0":"{\"ID\":0,\"Gold\":\"lots\"}"}})",
       "\"UserGameData0\": Gold"},
      {"a record under another key",
       R"({"format":"harborland-save","version":1,"records":{"OVDockData102002":"{\"DockID\":102001}"}})",
       "does not match its key"},
  };
  // The raw bytes of the save are compared, so even a rewrite that kept the same records would be
  // noticed.
  const std::string bytes = ReadAll(save_);
  const std::size_t backups = engine::StoreBackups::List(save_).size();
  for (const Case& c : cases) {
    WriteAll(dir_ / "bad.json", c.text);
    const Result r = Tool("--import-save " + (dir_ / "bad.json").string());
    EXPECT_EQ(r.code, 2) << c.name;
    EXPECT_EQ(Lines(r.err, c.why), 1u) << c.name << ": " << r.err;
    EXPECT_EQ(Lines(r.err, "nothing was changed"), 1u) << c.name;
    EXPECT_EQ(ReadAll(save_), bytes) << c.name;
    EXPECT_EQ(engine::StoreBackups::List(save_).size(), backups) << c.name;
  }
}

TEST_F(SaveToolsTest, BackupsAreListedAndOneCanBeRestored) {
  const std::string backedUp = GameRecord();
  ASSERT_EQ(Play(20).code, 0);
  const Result list = Tool("--list-backups");
  ASSERT_EQ(list.code, 0);
  // SetUp's second start took one backup and the play above took another, which makes two.
  EXPECT_EQ(Lines(list.out, "save.db.backup-"), 2u) << list.out;
  EXPECT_EQ(Lines(list.out, "level 1, gold"), 2u) << list.out;
  // Backup 2 is the one taken at the second start, before these last 20 seconds were played.
  const std::string played = GameRecord();
  const Result restore = Tool("--restore-backup 2");
  ASSERT_EQ(restore.code, 0) << restore.err;
  EXPECT_NE(GameRecord(), played);
  // The save it replaced is the newest backup now.
  EXPECT_EQ(engine::SqliteStore::Open(engine::StoreBackups::List(save_).front())
                ->GetString("UserGameData0"),
            played);
  // A well-formed number beyond the backups that exist is refused with the same code 2 as a bad
  // option.
  EXPECT_EQ(Tool("--restore-backup 9").code, 2);
  (void)backedUp;
}

}  // namespace
