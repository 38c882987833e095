/*
 * Checks the Utils helpers for time stamps, durations, list and map texts, weighted choice, digit
 * fields, device tiers and config tables. Unusable input is expected to give an empty result, a
 * zero or a skipped part, often with a log entry that LogCapture picks up. The wall clock, the
 * random seed and the registered resources are shared by the whole process, so the two fixtures
 * clear the clock and the resources after each test. Config tables go in as encrypted Base64 text
 * and come back out through ReadJsonData.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Encryption.h"
#include "data/Utils.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace {

using Orvane::Utils;

class UtilsTimeTest : public testing::Test {
 protected:
  // The clock is static, so a fixed time left in place would reach later tests.
  void TearDown() override { Utils::SetWallClock({}); }
  static void SetNow(const char* stamp) {
    auto time = Utils::ParseTimeStamp(stamp);
    ASSERT_TRUE(time);
    auto point = std::chrono::system_clock::from_time_t(*time);
    // The time is captured by value because the clock is called after this function has returned.
    Utils::SetWallClock([point] { return point; });
  }
};

TEST_F(UtilsTimeTest, StampsAreLocalTexts) {
  SetNow("2026-03-04 05:06:07");
  // Parsing and formatting both use local time, so the stamp comes back unchanged whatever the
  // machine's zone.
  EXPECT_EQ(Utils::GetSystemTime(), "2026-03-04 05:06:07");
  EXPECT_EQ(Utils::GetSystemDay(), "2026-03-04");
  EXPECT_EQ(Utils::GetFloorHour(), "2026-03-04 05:00:00");
}

TEST_F(UtilsTimeTest, TimeSpanCountsWholeSecondsFromNow) {
  SetNow("2026-01-01 12:10:00");
  // The result is the stamp minus now, so the past is negative: 12:00 - 12:10 is -600.
  EXPECT_EQ(Utils::GetTimeSpan("2026-01-01 12:00:00"), -600);
  EXPECT_EQ(Utils::GetTimeSpan("2026-01-02 12:10:00"), 86400);
  EXPECT_EQ(Utils::GetTimeSpan(""), 0);
  engine::LogCapture log;
  // Zero also stands for an unreadable stamp, so a caller cannot tell it from "now" by the value
  // alone.
  EXPECT_EQ(Utils::GetTimeSpan("yesterday"), 0);
  EXPECT_TRUE(log.Contains("yesterday"));
}

TEST(UtilsTest, ParseTimeStampRejectsOtherTexts) {
  for (const char* text :
       {"", "2026-13-01 00:00:00", "2026-01-01 25:00:00", "12:00:00", "2026-01-01 10:00:00x"}) {
    EXPECT_FALSE(Utils::ParseTimeStamp(text)) << text;
  }
  // The time of day may be left out, but the date may not.
  EXPECT_TRUE(Utils::ParseTimeStamp("2026-01-01"));
}

TEST(UtilsTest, DurationTexts) {
  EXPECT_EQ(Utils::SecondToHour(3661), "01:01:01");
  // Hours are not turned into days and may need three digits: 360000 / 3600 = 100.
  EXPECT_EQ(Utils::SecondToHour(360000), "100:00:00");
  EXPECT_EQ(Utils::SecondToHour(0), "00:00:00");
  // The fraction is cut off; rounding 59.9 would give 01:00.
  EXPECT_EQ(Utils::SecondToMin(59.9f), "00:59");
  EXPECT_EQ(Utils::SecondToMin(125.0f), "02:05");
}

TEST(UtilsTest, ListTextsRoundTrip) {
  EXPECT_EQ(Utils::IntListToString({1, 2, 6}), "{1,2,6}");
  EXPECT_EQ(Utils::SplitStringToIntList("{1,2,6}"), (std::vector<int>{1, 2, 6}));
  EXPECT_EQ(Utils::IntListToString({}), "{}");
  // Both empty forms must give no element at all, not one empty or zero element.
  EXPECT_TRUE(Utils::SplitStringToIntList("{}").empty());
  EXPECT_TRUE(Utils::SplitStringToIntList("").empty());
  EXPECT_EQ(Utils::ListToString(std::vector<std::string>{"a", "b"}), "{a,b}");
  EXPECT_EQ(Utils::SplitStringToTList<std::string>("{a,b}"), (std::vector<std::string>{"a", "b"}));
}

TEST(UtilsTest, ListTextSkipsAPartThatIsNotANumber) {
  engine::LogCapture log;
  // The parts after a skipped one move up, so 3 ends at index 1. Positions no longer match the
  // text.
  EXPECT_EQ(Utils::SplitStringToIntList("{1,x,3}"), (std::vector<int>{1, 3}));
  EXPECT_TRUE(log.Contains("\"x\""));
}

TEST(UtilsTest, MapTextsRoundTrip) {
  const std::map<int, int> map{{1, 2}, {3, 4}};
  // Only the first pair has an opening brace. The reader accepts this form and the one with a
  // brace on every pair.
  EXPECT_EQ(Utils::DicListToString(map), "{1,2};3,4};");
  EXPECT_EQ((Utils::SplitStringToDic<int, int>("{1,2};3,4};")), map);
  EXPECT_EQ((Utils::SplitStringToDic<int, int>("{1,2};{3,4};")), map);
  EXPECT_EQ(Utils::DicListToString(std::map<int, int>{}), "");
  EXPECT_TRUE((Utils::SplitStringToDic<int, int>("")).empty());
  // An empty part ends the reading, so the pair 3,4 behind it is dropped.
  EXPECT_EQ((Utils::SplitStringToDic<int, int>("{1,2};;3,4};")), (std::map<int, int>{{1, 2}}));
}

TEST(UtilsTest, MapTextKeepsTheFirstOfARepeatedKey) {
  engine::LogCapture log;
  EXPECT_EQ((Utils::SplitStringToDic<int, int>("{1,2};1,5};")), (std::map<int, int>{{1, 2}}));
  EXPECT_TRUE(log.Contains("repeats"));
}

TEST(UtilsTest, GetRandomFollowsTheWeights) {
  // A fixed seed makes the counts the same on every run.
  engine::Random::Seed(7);
  std::array<int, 3> counts{};
  for (int i = 0; i < 2000; ++i) {
    // Rebuilt each round because GetRandom overwrites the weights with their running sums: 0, 5, 5
    // becomes 0, 5, 10.
    std::array<int, 3> weights{0, 5, 5};
    ++counts[static_cast<std::size_t>(Utils::GetRandom(weights))];
    if (i == 0) {
      EXPECT_EQ(weights, (std::array<int, 3>{0, 5, 10}));  // running sums, in place
    }
  }
  EXPECT_EQ(counts[0], 0);
  // Equal weights should give about 1000 each out of 2000; 850 leaves room for chance.
  EXPECT_GT(counts[1], 850);
  EXPECT_GT(counts[2], 850);
  std::vector<int> none;
  // An empty list also gives 0, which is no valid index into it, so callers must check first.
  EXPECT_EQ(Utils::GetRandom(none), 0);
}

TEST(UtilsTest, DigitFields) {
  const std::vector<int> widths{2, 2, 2};
  EXPECT_EQ(Utils::SplitNumStringToIntArray("102030", widths), (std::vector<int>{10, 20, 30}));
  // When the digits run out, the remaining fields stay empty; the integer version gives 0 for them
  // and logs the text.
  EXPECT_EQ(Utils::SplitNumStringToStringArray("1020", widths),
            (std::vector<std::string>{"10", "20", ""}));
  engine::LogCapture log;
  EXPECT_EQ(Utils::SplitNumStringToIntArray("1020", widths), (std::vector<int>{10, 20, 0}));
  EXPECT_TRUE(log.Contains("1020"));
}

TEST(UtilsTest, PhoneTierFollowsFrequencyCountAndMemory) {
  // A frequency of 1500 still falls in tier 2. Above that, tier 0 also needs enough cores and
  // memory of at least 4000: 3999 gives tier 1.
  EXPECT_EQ(Utils::PhoneTypeOf(1500, 8, 3100), 2);
  EXPECT_EQ(Utils::PhoneTypeOf(1501, 8, 3100), 1);
  EXPECT_EQ(Utils::PhoneTypeOf(2000, 3, 8000), 1);
  EXPECT_EQ(Utils::PhoneTypeOf(2000, 8, 3999), 1);
  EXPECT_EQ(Utils::PhoneTypeOf(2000, 8, 4000), 0);
}

struct Row {
  int ID = 0;
  std::string Name;
};
// Must stay in Row's namespace to be found by the JSON conversion. at() makes both members
// required, so a row lacking one fails.
void from_json(const engine::Json& j, Row& row) {
  j.at("ID").get_to(row.ID);
  j.at("Name").get_to(row.Name);
}

class ConfigFileTest : public testing::Test {
 protected:
  void SetUp() override { Orvane::Encryption::DeclareSettings(); }
  void TearDown() override { engine::Resources::Clear(); }
  static void AddResource(const std::string& path, const std::string& text) {
    auto asset = std::make_shared<engine::TextAsset>();
    asset->path = path;
    asset->text = text;
    engine::Resources::Register<engine::TextAsset>(path, asset);
  }
  static std::string Encrypted(const std::string& json) {
    // Mirrors the form ReadJsonData takes: encrypted first, then Base64, so the bytes fit a text
    // asset.
    return engine::crypto::Base64Encode(*Orvane::Encryption::EncryptString(json));
  }
};

TEST_F(ConfigFileTest, ReadsAnEncryptedTable) {
  AddResource("ConfigFile/Test", Encrypted(R"([{"ID":1,"Name":"a"},{"ID":2,"Name":"b"}])"));
  auto json = Utils::ReadJsonData("ConfigFile/Test");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->size(), 2u);
  auto rows = Utils::ReadJsonData<std::vector<Row>>("ConfigFile/Test");
  ASSERT_TRUE(rows);
  EXPECT_EQ((*rows)[1].Name, "b");
}

TEST_F(ConfigFileTest, MissingOrBrokenFilesGiveNothing) {
  engine::LogCapture log;
  EXPECT_FALSE(Utils::ReadJsonData<std::vector<Row>>("ConfigFile/Missing"));
  EXPECT_TRUE(log.Contains("文件不存在：ConfigFile/Missing"));
  // Each file fails at a later stage: this one is not encrypted, the next decrypts but does not
  // parse, and the last parses but cannot fill a Row.
  AddResource("ConfigFile/Plain", R"([{"ID":1}])");
  EXPECT_FALSE(Utils::ReadJsonData("ConfigFile/Plain"));
  AddResource("ConfigFile/NotJson", Encrypted("{broken"));
  EXPECT_FALSE(Utils::ReadJsonData("ConfigFile/NotJson"));
  AddResource("ConfigFile/WrongRows", Encrypted(R"([{"ID":"one"}])"));
  EXPECT_FALSE(Utils::ReadJsonData<std::vector<Row>>("ConfigFile/WrongRows"));
}

TEST(UtilsTest, ReadBMSJsonTakesTheDataMember) {
  auto row = Utils::ReadBMSJson<Row>(R"({"code":0,"data":{"ID":3,"Name":"x"}})");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->ID, 3);
  EXPECT_FALSE(Utils::ReadBMSJson<Row>(""));
  engine::LogCapture log;
  // A reply that parses but has no data member gives nothing, just like one that does not parse.
  EXPECT_FALSE(Utils::ReadBMSJson<Row>("{}"));
  EXPECT_FALSE(Utils::ReadBMSJson<Row>("not json"));
}

}  // namespace
