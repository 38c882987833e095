/*
 * Runs the table check over a temporary copy of the shipped tables and looks at both its return
 * value and the error lines it logs. Each test damages the copy or changes the cipher key before
 * calling Run, because tables already read are kept for later lookups. Run returns the number of
 * tables that failed, which need not equal the number of lines logged.
 */
#include "config/TableCheck.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ConfigFixture.h"
#include "config/OVGameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace {

using Orvane::OVGameConfig;
using Orvane::TableCheck;

// The shipped tables in a temporary root, for a test to break.
class TableCheckTest : public config_test::ConfigFixture {
 protected:
  // The copy goes into root_ before the base SetUp runs, so root_ must be usable as soon as the
  // fixture is constructed.
  void SetUp() override {
    std::filesystem::copy(testing_support::ResourceDir() / "ConfigFile", root_ / "ConfigFile",
                          std::filesystem::copy_options::recursive);
    ConfigFixture::SetUp();
  }
  void TearDown() override {
    // Drops the cipher key one test sets, which would otherwise carry over into later tests.
    engine::Settings::ResetOverrides();
    ConfigFixture::TearDown();
  }
  static std::vector<std::string> Errors(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
      if (line.level == engine::LogLevel::Error) lines.push_back(line.text);
    return lines;
  }
};

TEST_F(TableCheckTest, TheShippedTablesPassAndAreReadOnlyOnce) {
  engine::LogCapture log;
  EXPECT_EQ(TableCheck::Run(OVGameConfig::TableLoads()), 0);
  EXPECT_TRUE(Errors(log).empty());
  // Later lookups use what the check read: a table removed now is not missed.
  std::filesystem::remove(root_ / "ConfigFile/GameConfig/OVPlayerConfig.bytes");
  // With the file removed and the resources cleared, only the table parsed during the check can
  // answer the lookup.
  engine::Resources::Clear();
  EXPECT_NO_THROW(OVGameConfig::GetOVPlayerLevelConfig());
}

TEST_F(TableCheckTest, EachBrokenTableIsOneLineNamingItWithoutItsContent) {
  // A marker planted in three of the tables; finding it in an error line would mean that table
  // content leaks into the log.
  const std::string secret = "PLAINFRAGMENT";
  WriteTable("OVParkConfig101003", "[{\"Level\":1," + secret);
  WriteTable("OVManager103001", R"([{"ID":1,")" + secret + R"(":2}])");
  WriteTable("Decoration101002", "[" + secret + "]", false);
  // This table is well formed but has a row for level 1 only, so it fails on the missing level 2
  // and not on parsing.
  WriteTable("OVBoatWeightConfig", R"([{"Level":1,"Models":[1],"Weight":[1]}])");
  engine::LogCapture log;
  EXPECT_EQ(TableCheck::Run(OVGameConfig::TableLoads()), 4);
  const std::vector<std::string> lines = Errors(log);
  ASSERT_EQ(lines.size(), 4u);
  const char* files[] = {"OVParkConfig101003: is damaged: not JSON",
                         "OVManager103001: row 1 lacks column",
                         "Decoration101002: cannot be deciphered with the configured cipher key",
                         "OVBoatWeightConfig: has no row for boat-size level 2"};
  for (const char* file : files) {
    std::size_t found = 0;
    // Adds 1 for each line holding the message, so a fault reported twice fails just like one not
    // reported.
    for (const std::string& line : lines) found += line.find(file) != std::string::npos;
    EXPECT_EQ(found, 1u) << file;
  }
  for (const std::string& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(TableCheckTest, AWrongKeySaysSoOnce) {
  Orvane::Encryption::DeclareSettings();
  ASSERT_TRUE(
      engine::Settings::Set(Orvane::Encryption::kKeySetting, "00000000000000000000000000000000"));
  engine::LogCapture log;
  // The return value still counts each unreadable table, while the log is reduced to a single line
  // about the key.
  EXPECT_GT(TableCheck::Run(OVGameConfig::TableLoads()), 20);
  const std::vector<std::string> lines = Errors(log);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("the key is wrong"), std::string::npos) << lines[0];
}

}  // namespace
