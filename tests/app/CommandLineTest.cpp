/*
 * Checks the command line at two levels. The CommandLineTest cases call the parser in process and
 * compare its options, its error line and its warnings. The ExecutableTest cases start the built
 * program through a shell and judge it by its exit code and by the JSON report it leaves. Saves
 * and reports named there lie in a temporary directory made for the test.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/core/Json.h"
#include "support/TestSupport.h"

namespace {

// One rejected command line and the complete error text expected for it, compared for equality and
// not as a fragment.
struct BadCase {
  std::vector<std::string> args;
  std::string error;
};

TEST(CommandLineTest, ReadsEveryOption) {
  // Values are given in both forms, "--seconds=2.5" and "--frames 10", so one call covers both
  // ways of reading them.
  const auto r = app::ParseCommandLine({"--headless", "--frames", "10", "--seconds=2.5", "--dt",
                                        "0.1", "--seed", "7", "--save", "/tmp/x.db", "--settings",
                                        "s.json", "--log-level", "warning"});
  ASSERT_TRUE(r.options) << r.error;
  const app::Options& o = *r.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 10);
  EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
  // dt is compared as a float, since 0.1 has no exact binary form and differs between float and
  // double.
  EXPECT_FLOAT_EQ(o.dt, 0.1f);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.savePath, "/tmp/x.db");
  EXPECT_EQ(o.settingsPath, "s.json");
  EXPECT_EQ(o.logLevel, engine::LogLevel::Warning);
}

TEST(CommandLineTest, BadOptionsGiveOneClearLine) {
  // The "too many frames" cases show that the limit depends on the step as well as the time: 5e15
  // seconds at 0.001 seconds a frame would be 5e18 frames. The twenty-digit frame count does not
  // fit in 64 bits and gets the same message as "ten".
  const std::vector<BadCase> cases = {
      {{"--bogus"}, "unknown option --bogus (try --help)"},
      {{"--frames"}, "--frames needs a value N"},
      {{"--frames", "ten"}, "--frames ten: expected a whole number of 0 or more"},
      {{"--dt", "0"}, "--dt 0: expected a number of seconds in (0, 1]"},
      {{"--seed", "-1"}, "--seed -1: expected a whole number from 0 to 4294967295"},
      {{"--log-level", "loud"},
       "--log-level loud: expected one of debug, info, warning, error, off"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--autoplay", "game"}, "--autoplay game: expected economy, economy-ads, ui or ui-ads"},
      {{"--autoplay", "ui", "--gallery-minutes", "0"},
       "--gallery-minutes 0: expected a number of minutes above 0"},
      {{"--headless", "--seconds", "1e308"},
       "--seconds 1e+308: the run would have too many frames to count"},
      {{"--headless", "--dt", "0.001", "--seconds", "5e15"},
       "--seconds 5e+15: the run would have too many frames to count"},
      {{"--autoplay", "economy", "--seconds", "1e18"},
       "--seconds 1e+18: the run would have too many frames to count"},
      {{"--frames", "99999999999999999999"},
       "--frames 99999999999999999999: expected a whole number of 0 or more"},
      {{"--restore-backup", "0"}, "--restore-backup 0: expected a backup number from 1"},
      {{"--list-backups", "--export-save", "x.json"},
       "use one of --list-backups, --restore-backup, --export-save and --import-save at a time"},
  };
  for (const auto& c : cases) {
    const auto r = app::ParseCommandLine(c.args);
    // The first argument labels a failure, so a case needs at least one argument.
    EXPECT_FALSE(r.options) << c.args[0];
    EXPECT_EQ(r.error, c.error);
  }
}

// Unlike the errors above, these command lines still give options. Whole lists are compared, so an
// extra warning, a missing one or a different order fails too.
TEST(CommandLineTest, AnOptionWithoutEffectInTheChosenModeIsOneWarning) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> warnings;
  };
  // An empty list marks a combination in which the options do count: --gallery is accepted
  // silently with --autoplay ui but warned about with economy.
  const std::vector<Case> cases = {
      {{"--headless", "--frames", "5"}, {}},
      {{"--autoplay", "economy", "--headless", "--report", "r.json"}, {}},
      {{"--report", "r.json"}, {"--report has no effect without --autoplay"}},
      {{"--headless", "--fullscreen"}, {"--fullscreen has no effect with --headless"}},
      {{"--dt", "0.1"},
       {"--dt has no effect without --headless (a window runs at the display's pace)"}},
      {{"--autoplay", "economy", "--frames", "9", "--screenshot", "a.png"},
       {"--frames has no effect with --autoplay",
        "--screenshot has no effect with --autoplay economy"}},
      {{"--autoplay", "ui", "--screenshot", "a.png", "--gallery", "g", "--gallery-minutes", "5"},
       {}},
      {{"--autoplay", "economy", "--gallery", "g"},
       {"--gallery has no effect without --autoplay ui or ui-ads"}},
      {{"--autoplay", "ui-ads", "--gallery-minutes", "5"},
       {"--gallery-minutes has no effect without --gallery"}},
      {{"--list-backups", "--seconds", "3"}, {"--seconds has no effect with a save tool option"}},
  };
  for (const Case& c : cases) {
    const auto r = app::ParseCommandLine(c.args);
    ASSERT_TRUE(r.options) << r.error;
    EXPECT_EQ(r.warnings, c.warnings) << c.args[0];
  }
}

TEST(CommandLineTest, TheHelpSaysWhichRunsKeepTheirGameInMemory) {
  // The help is searched for fragments only, so the rest of its wording can change without
  // breaking this test.
  EXPECT_NE(app::Usage().find("without --save keep their game in memory"), std::string::npos);
  for (const char* tool :
       {"--list-backups", "--restore-backup N", "--export-save FILE", "--import-save FILE"})
    EXPECT_NE(app::Usage().find(tool), std::string::npos) << tool;
}

// Runs the program with its output discarded and returns its exit code, or -1 when the command did
// not exit normally, which matches no code expected here. The arguments are pasted into a shell
// line unquoted, so a path with a space in it would be split in two.
int RunExe(const std::string& args) {
  const int status =
      std::system((std::string(HARBORLAND_EXE) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ExecutableTest, RunsHeadlessFramesAndRejectsBadOptions) {
  testing_support::TempDir dir;
  const std::string save = (dir / "save.db").string();
  EXPECT_EQ(RunExe("--help"), 0);
  EXPECT_EQ(RunExe("--headless --frames 5 --save " + save), 0);
  // Uses the same save path as the run before, so this start meets whatever that one left there.
  EXPECT_EQ(RunExe("--headless --seconds 0.5 --dt 0.1 --save " + save), 0);
  // Code 2 stands for a command line that was refused, whether a value is missing or the option is
  // unknown.
  EXPECT_EQ(RunExe("--frames"), 2);
  EXPECT_EQ(RunExe("--nonsense"), 2);
}

TEST(ExecutableTest, AutoplayWritesItsReportOrSaysWhyNot) {
  testing_support::TempDir dir;
  const auto report = dir / "report.json";
  ASSERT_EQ(RunExe("--headless --autoplay economy --seconds 120 --report " + report.string()), 0);
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  const auto json = engine::ParseJson(text.str());
  // A report that was never written reads as empty text, which is not valid JSON, so this also
  // catches a missing file.
  ASSERT_TRUE(json.has_value());
  EXPECT_DOUBLE_EQ((*json)["game_seconds"].get<double>(), 120.0);
  const auto& visitors = (*json)["visitors"];
  // Visitors are conserved: those created have either left or are still in the system when the run
  // stops.
  EXPECT_EQ(visitors["created"].get<long long>(),
            visitors["left"].get<long long>() + visitors["in_system"].get<long long>());
  // The parent directories do not exist and are not made for the report, so writing it fails with
  // code 4, distinct from the 2 of a bad option.
  EXPECT_EQ(RunExe("--headless --autoplay economy --seconds 1 --report " +
                   (dir / "no/such/dir/r.json").string()),
            4);
}

TEST(ExecutableTest, TheScreenBotWritesItsReportOrSaysWhyNot) {
  testing_support::TempDir dir;
  const auto report = dir / "report.json";
  ASSERT_EQ(RunExe("--headless --autoplay ui --seconds 60 --report " + report.string()), 0);
  std::ifstream in(report);
  std::stringstream text;
  text << in.rdbuf();
  const auto json = engine::ParseJson(text.str());
  ASSERT_TRUE(json.has_value());
  EXPECT_DOUBLE_EQ((*json)["game_seconds"].get<double>(), 60.0);
  // At least one tap shows that the bot really worked the screens; a run that merely let 60
  // seconds pass would also satisfy the time check above.
  EXPECT_GT((*json)["interface"]["taps"].get<long long>(), 0);
  EXPECT_EQ((*json)["interface"]["error_lines"].get<int>(), 0);
  EXPECT_EQ(RunExe("--headless --autoplay ui --seconds 1 --report " +
                   (dir / "no/such/dir/r.json").string()),
            4);
}

}  // namespace
