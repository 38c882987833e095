/*
 * Covers the loosely typed value, the seeded random numbers and the declared settings. Settings
 * are declared with a default and an optional check, then overridden from a JSON file or by Set.
 * Rejected entries leave the default in place and are reported through the log or the reason
 * argument. Generator and settings are shared by the whole process, so tests seed the one and
 * reset the other.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/core/Value.h"
#include "support/TestSupport.h"

namespace {

TEST(ValueTest, ConvertsTheWayUntypedArgumentsAreRead) {
  EXPECT_EQ(engine::Value("101002").ToInt(), 101002);
  // Text that is no number reads as 0 instead of failing.
  EXPECT_EQ(engine::Value("abc").ToInt(), 0);
  EXPECT_EQ(engine::Value(7).ToString(), "7");
  EXPECT_EQ(engine::Value(true).ToString(), "True");
  EXPECT_EQ(engine::Value().ToString(), "");
  EXPECT_TRUE(engine::Value().IsNone());
  int target = 3;
  const auto v = engine::Value::Of(&target);
  EXPECT_EQ(v.Pointer<int>(), &target);
  // The value remembers the type it was made from, so asking for another type gives null and not a
  // reinterpreted pointer.
  EXPECT_EQ(v.Pointer<float>(), nullptr);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHoldTheirEnds) {
  engine::Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 20; ++i) first.push_back(engine::Random::Range(0, 3));
  engine::Random::Seed(42);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(engine::Random::Range(0, 3), first[static_cast<std::size_t>(i)]);
  // For integers the upper end is excluded, so Range(0, 3) yields 0, 1 or 2. The float version
  // below may return both ends.
  for (int v : first) EXPECT_TRUE(v >= 0 && v < 3);
  // An empty integer range returns its bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    const float f = engine::Random::Range(-1.0f, 1.0f);
    EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
  }
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Settings::Declare(
        {"test_url", "", "an address", [](const engine::Json& v, std::string& why) {
           // Empty text has to pass because it is the default. Searching backwards from position 0
           // can only match at the start, which makes this a prefix test.
           const auto s = v.get<std::string>();
           if (s.empty() || s.rfind("https://", 0) == 0) return true;
           why = "must start with https://";
           return false;
         }});
    engine::Settings::Declare({"test_timeout", 3, "seconds", {}});
  }
  // Overrides outlive a test, so the 7 loaded for test_timeout would otherwise still be there in
  // the next one.
  void TearDown() override { engine::Settings::ResetOverrides(); }
  testing_support::TempDir dir_;
};

TEST_F(SettingsTest, FileOverridesValidValuesAndKeepsDefaultsForBadOnes) {
  const auto file = dir_ / "settings.json";
  std::ofstream(file) << R"({"test_url": "http://example.invalid", "test_timeout": 7, "nope": 1})";
  engine::LogCapture log;
  // Loading succeeds although two of the three entries are refused: bad entries are dropped one by
  // one and the good one still applies.
  ASSERT_TRUE(engine::Settings::LoadFile(file));
  EXPECT_EQ(engine::Settings::GetString("test_url"), "");
  EXPECT_EQ(engine::Settings::GetNumber("test_timeout"), 7);
  EXPECT_TRUE(log.Contains("\"test_url\": must start with https://"));
  EXPECT_TRUE(log.Contains("\"nope\": unknown setting"));

  std::string why;
  // The default 3 is a whole number, and text is refused for such a setting.
  EXPECT_FALSE(engine::Settings::Set("test_timeout", "seven", &why));
  EXPECT_EQ(why, "expected a whole number");
}

TEST_F(SettingsTest, AFileThatIsNotAnObjectIsOneError) {
  const auto file = dir_ / "broken.json";
  std::ofstream(file) << "[1, 2";
  engine::LogCapture log;
  EXPECT_FALSE(engine::Settings::LoadFile(file));
  EXPECT_FALSE(engine::Settings::LoadFile(dir_ / "missing.json"));
  // One line for the unclosed array and one for the absent file.
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
