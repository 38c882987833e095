/*
 * Checks the static lookups of OVGameConfig: first the helpers and constants that need no table,
 * then the tables themselves. The table tests write small sealed files into a temporary root, look
 * them up, and compare either the values or the error. Loaded tables are kept, so a file has to be
 * written before its first lookup, and a test that replaces one drops the caches in between.
 * Unusable tables and unknown keys end in ConfigError, and the tests that capture the log also
 * expect a line naming the cause.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConfigFixture.h"
#include "config/OVGameConfig.h"
#include "engine/core/Log.h"

namespace {

using Orvane::ConfigError;
using Orvane::OVGameConfig;

// The first three digits are split from the rest. The text form keeps the zeros ("001") while the
// integer form loses them (3). Writing pads the number to three digits but does not cut a longer
// one, so 1234 gives "1011234".
TEST(OVGameConfigNames, SplitsAndWritesPlaceIds) {
  EXPECT_EQ(OVGameConfig::ReadNameString("101001"), (std::vector<std::string>{"101", "001"}));
  EXPECT_EQ(OVGameConfig::ReadNameInt(102003), (std::vector<int>{102, 3}));
  EXPECT_EQ(OVGameConfig::WritePointName("102", 1), "102001");
  EXPECT_EQ(OVGameConfig::WritePointName("101", 1234), "1011234");
}

TEST(OVGameConfigNames, MidStrExFindsTheTextBetweenMarkers) {
  struct Case {
    const char* source;
    const char* start;
    const char* end;
    const char* result;
  };
  // The end marker is searched for after the start marker, so "]a[" finds nothing although it
  // holds both. A missing marker and an empty text between markers both give "", so a caller
  // cannot tell them apart.
  const std::vector<Case> cases{
      {"a[b]c[d]", "[", "]", "b"},    {"key=value;", "key=", ";", "value"},
      {"[]", "[", "]", ""},           {"abc", "[", "]", ""},
      {"[abc", "[", "]", ""},         {"]a[", "[", "]", ""},
      {"xx<<yy>>", "<<", ">>", "yy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    EXPECT_EQ(OVGameConfig::MidStrEx(c.source, c.start, c.end), c.result);
  }
}

TEST(OVGameConfigConstants, ParkSettingsCoverTheFirstThreeParks) {
  const auto& settings = OVGameConfig::ParkSettings();
  ASSERT_EQ(settings.size(), 3u);
  EXPECT_FALSE(settings.at(101001).NeedReachGamePoint);
  EXPECT_EQ(settings.at(101001).creatGoldPosition, Orvane::ParkSetting::CreatGoldPosition::onCar);
  EXPECT_TRUE(settings.at(101001).hideSeat);
  EXPECT_TRUE(settings.at(101003).NeedReachGamePoint);
  // A park can lack an entry, so code that reads these settings has to cope with an absent id.
  EXPECT_EQ(settings.count(101004), 0u);
  EXPECT_EQ(OVGameConfig::DockCurrenMaxQueueNum(4), 16);
  EXPECT_EQ(OVGameConfig::DockCurrenMaxPassTime(4), 4000);
}

// GoogleTest builds a new fixture object for each test, so each one starts with an empty temporary
// root and has to write the tables it reads.
class OVGameConfigTables : public config_test::ConfigFixture {};

TEST_F(OVGameConfigTables, SceneIndexIsTheFirstStageAboveTheSeatCount) {
  WriteTable("OVParkSenceConfig",
             R"([{"ParkID":101001,"MaxSeat":[10,20,30]},{"ParkID":101002,"MaxSeat":[]}])");
  // A stage's MaxSeat is exclusive: 5 is below 10 and gives stage 0, while 10 is not and moves on
  // to stage 1. Seats beyond the last limit, such as 35, stay at the last index, 2. An empty list
  // gives 0, but a park without a row throws.
  EXPECT_EQ(OVGameConfig::GetParkSceneIndex(101001, 5), 0);
  EXPECT_EQ(OVGameConfig::GetParkSceneIndex(101001, 10), 1);
  EXPECT_EQ(OVGameConfig::GetParkSceneIndex(101001, 29), 2);
  EXPECT_EQ(OVGameConfig::GetParkSceneIndex(101001, 35), 2);
  EXPECT_EQ(OVGameConfig::GetParkSceneIndex(101002, 5), 0);
  EXPECT_THROW(OVGameConfig::GetParkSceneIndex(101003, 5), ConfigError);
}

TEST_F(OVGameConfigTables, EachDockReadsItsOwnTableOnce) {
  const std::string row =
      R"({"Level":1,"BoothSpeedLevel":"{0,10}","BoothSpeed":%d,"RebuildLevel":0,)"
      R"("TicketLevel":"{0,5}","TicketPrice":"{0,2}","RebuildPoint":0,"RebuildNeedLevel":1})";
  // Works on a copy of the row, so the %d placeholder is still there for the next dock's table.
  auto table = [&](int speed) {
    std::string text = row;
    text.replace(text.find("%d"), 2, std::to_string(speed));
    return "[" + text + "]";
  };
  WriteTable("OVDockConfig102001", table(2000));
  WriteTable("OVDockConfig102002", table(1500));
  const Orvane::OVDockLevels& first = OVGameConfig::GetOVDockLevelConfig(102001);
  const Orvane::OVDockLevels& second = OVGameConfig::GetOVDockLevelConfig(102002);
  // The single row of level 1 gives two elements because element 0 repeats it. Reading the first
  // dock after the second was loaded also shows that the reference stays valid and that the docks
  // do not share an entry.
  EXPECT_EQ(first.BoothSpeed, (std::vector<int>{2000, 2000}));
  EXPECT_EQ(second.BoothSpeed, (std::vector<int>{1500, 1500}));
  // Kept: a changed file is not read again within the run.
  WriteTable("OVDockConfig102001", table(999));
  // The equal address shows that the kept object itself is returned, not a fresh one with equal
  // values.
  EXPECT_EQ(&OVGameConfig::GetOVDockLevelConfig(102001), &first);
  EXPECT_EQ(OVGameConfig::GetOVDockLevelConfig(102001).BoothSpeed[1], 2000);
}

TEST_F(OVGameConfigTables, ParkBaseTableIsReadInFileOrder) {
  // The larger id stands first on purpose: an index that followed sorted ids would return 101001
  // for 0.
  WriteTable("OVParkBaseConfig",
             R"([{"ParkID":101002,"CreatTime":0,"ToStartQueuePoint":0,"ToQueueTime":5000,)"
             R"("QueueSpacing":400,"ToTowerTime":4000,"TowerSpacing":300,"SingleSeatCount":1,)"
             R"("PlayTime":[8000],"UnlockGold":"{0,0}","Locked":0,"UnlockLevel":1,)"
             R"("UnlockTime":0,"UnlockAdTime":[]},)"
             R"({"ParkID":101001,"CreatTime":0,"ToStartQueuePoint":0,"ToQueueTime":6000,)"
             R"("QueueSpacing":400,"ToTowerTime":4000,"TowerSpacing":300,"SingleSeatCount":1,)"
             R"("PlayTime":[9000,10000],"UnlockGold":"{0,0}","Locked":0,"UnlockLevel":3,)"
             R"("UnlockTime":60000,"UnlockAdTime":[1,2,3]}])");
  EXPECT_EQ(OVGameConfig::GetParkIDByIndex(0), 101002);
  EXPECT_EQ(OVGameConfig::GetParkIDByIndex(1), 101001);
  EXPECT_EQ(OVGameConfig::GetParkConfigByIndex(1).ToQueueTime, 6000);
  EXPECT_EQ(OVGameConfig::GetParkConfig(101001).UnlockAdTime.size(), 3u);
  EXPECT_THROW(OVGameConfig::GetParkConfig(101004), ConfigError);
  EXPECT_THROW(OVGameConfig::GetParkIDByIndex(2), ConfigError);
}

TEST_F(OVGameConfigTables, KeyedTablesKeepFileOrder) {
  WriteTable("Decoration103001",
             R"([{"DecorationType":3,"RewardType":3,"RewardNum":[0,5],"NeedGold":["{0,1}"],)"
             R"("UnlockLevel":2},{"DecorationType":0,"RewardType":0,"RewardNum":[0,5,10],)"
             R"("NeedGold":["{0,1}","{0,2}","{0,3}"],"UnlockLevel":1}])");
  const auto& decorations = OVGameConfig::GetOVDecorationConfig(103001);
  // An assertion rather than an expectation, because the next line dereferences begin(), which an
  // empty table would not allow.
  ASSERT_EQ(decorations.size(), 2u);
  EXPECT_EQ(decorations.begin()->DecorationType, 3);
  const auto* balloon = decorations.Find(OVGameConfig::DecorationType::balloon);
  ASSERT_NE(balloon, nullptr);
  // NeedGold has an entry for level 0 too, so its three entries mean two raises. The subtraction
  // is unsigned and would wrap around for an empty list.
  EXPECT_EQ(balloon->NeedGold.size() - 1, 2u);  // raised from level 0 to level 2
  // Find answers an absent key with null instead of throwing, unlike the park lookups by id, so
  // its result has to be checked before use.
  EXPECT_EQ(decorations.Find(OVGameConfig::DecorationType::icecreamCar), nullptr);
}

// Every way a table can be unusable ends in one error line and ConfigError, never a crash.
TEST_F(OVGameConfigTables, BadTablesAreFatalConfigurationErrors) {
  // A null text means that no file is written, and seal false stores the text as it is. The line
  // is the part of the log message that has to appear, so it may stop before details such as the
  // byte position.
  struct Case {
    const char* name;
    const char* text;
    bool seal;
    const char* line;
  };
  // The cases follow a table through its loading: finding the file, deciphering it, parsing it,
  // then checking its shape and its columns. An empty file is reported like a missing one. The
  // value 1e99999 is valid JSON syntax but exceeds the range of a double, which is why it has a
  // message of its own.
  const std::vector<Case> cases{
      {"missing", nullptr, true, "文件不存在：ConfigFile/GameConfig/OVPlayerConfig"},
      {"empty", "", false, "文件不存在：ConfigFile/GameConfig/OVPlayerConfig"},
      {"plain text instead of a sealed table", R"([{"Level":1}])", false,
       "Config table ConfigFile/GameConfig/OVPlayerConfig: cannot be deciphered"},
      {"sealed text that is not JSON", "[{", true,
       "Config table ConfigFile/GameConfig/OVPlayerConfig: is damaged: not JSON (broken at byte "},
      {"sealed JSON that is not an array", R"({"Level":1})", true,
       "Config table ConfigFile/GameConfig/OVPlayerConfig: is damaged: not a JSON array of rows"},
      {"a row without a column", R"([{"Level":1,"NeedLv":"{0,10}"}])", true,
       "Config table ConfigFile/GameConfig/OVPlayerConfig: row 1 lacks column \"GoldReward\""},
      {"a column of the wrong kind", R"([{"Level":1,"NeedLv":10,"GoldReward":"{0,1}"}])", true,
       "Config table ConfigFile/GameConfig/OVPlayerConfig: row 1 column \"NeedLv\" is not a text"},
      {"no rows", "[]", true, "Config table ConfigFile/GameConfig/OVPlayerConfig: has no rows"},
      {"a number too large to read", "[1e99999]", true,
       "Config table ConfigFile/GameConfig/OVPlayerConfig: is damaged: it holds a number too "
       "large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case uses the same table name, so the kept tables, the loaded resources and the
    // previous file all have to go first. Removing a file that does not exist is no error, which
    // the first case relies on.
    OVGameConfig::ClearCaches();
    engine::Resources::Clear();
    std::filesystem::remove(root_ / "ConfigFile/GameConfig/OVPlayerConfig.bytes");
    if (c.text) WriteTable("OVPlayerConfig", c.text, c.seal);
    // Created anew for each case so that a line logged by an earlier one cannot satisfy the check.
    engine::LogCapture log;
    EXPECT_THROW(OVGameConfig::GetOVPlayerLevelConfig(), ConfigError);
    EXPECT_TRUE(log.Contains(c.line)) << (log.Lines().empty() ? "" : log.Lines().back().text);
  }
}

TEST_F(OVGameConfigTables, LookupsOfKeysATableLacksAreFatal) {
  WriteTable("OVBoatWeightConfig",
             R"([{"Level":1,"Models":[1],"Weight":[5]},{"Level":1,"Models":[2],"Weight":[5]}])");
  engine::LogCapture log;
  // Level 1 exists, but the repeated key makes the whole table unusable, whichever level is asked
  // for.
  EXPECT_THROW(OVGameConfig::GetOVBoatWeightConfig(1), ConfigError);
  EXPECT_TRUE(log.Contains("row 2 repeats the key of row 1"));

  // The same table is about to be written again, so both caches are emptied to make the next
  // lookup read the new file.
  OVGameConfig::ClearCaches();
  engine::Resources::Clear();
  // Models and Weight are paired by position, so two models with one weight leave the second
  // without a chance to be drawn by.
  WriteTable("OVBoatWeightConfig", R"([{"Level":1,"Models":[1,2],"Weight":[5]}])");
  EXPECT_THROW(OVGameConfig::GetOVBoatWeightConfig(1), ConfigError);
  EXPECT_TRUE(log.Contains("row 1: Models and Weight differ in length"));

  OVGameConfig::ClearCaches();
  engine::Resources::Clear();
  WriteTable("OVBoatWeightConfig", R"([{"Level":1,"Models":[1],"Weight":[5]}])");
  // This lookup succeeds first, which shows that the error below comes from the missing level and
  // not from the table.
  EXPECT_EQ(OVGameConfig::GetOVBoatWeightConfig(1).Models, (std::vector<int>{1}));
  try {
    OVGameConfig::GetOVBoatWeightConfig(2);
    ADD_FAILURE() << "no error";
  } catch (const ConfigError& e) {
    EXPECT_STREQ(e.what(),
                 "Config table ConfigFile/GameConfig/OVBoatWeightConfig: has no row for "
                 "boat-size level 2");
  }
}

}  // namespace
