/*
 * Runs the economy bot in process on the shipped tables and checks what it reports. One test holds
 * the milestones against a stored list, two compare runs that differ in a single option, and the
 * last looks at the report file and the exit code. The resource root and the configuration caches
 * are shared by the whole process, so the fixture resets them before each test.
 */
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "autoplay/EconomyAutoplay.h"
#include "config/OVGameConfig.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "support/TestSupport.h"

namespace {

class EconomyAutoplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::Clear();
    engine::Resources::SetRoot(testing_support::ResourceDir());
    // Tables cached by an earlier test would otherwise outlive the change of root.
    Orvane::OVGameConfig::ClearCaches();
  }
};

engine::Json MilestonesOf(const Orvane::AutoplayReport& report) {
  // Starts as an explicit array, so a report without milestones gives [] and not null.
  engine::Json list = engine::Json::array();
  for (const auto& m : report.milestones) list.push_back({{"name", m.name}, {"at", m.at}});
  return list;
}

// Thirty minutes of the shipped game with seed 1 and the bot's fixed rules give the reviewed
// milestones. A change of the tables or of the rules shows here; after reviewing the new list,
// run the test with HL_UPDATE_GOLDEN=1 to store it.
TEST_F(EconomyAutoplayTest, ThirtyMinutesGiveTheStoredMilestones) {
  Orvane::AutoplayOptions options;
  options.seconds = 1800;
  options.seed = 1;
  const Orvane::AutoplayReport report = Orvane::RunAutoplay(options);
  const engine::Json actual = MilestonesOf(report);
  // Only the presence of the variable counts, so even HL_UPDATE_GOLDEN=0 rewrites the list. The
  // file is read back below, so an updating run compares the new list with itself.
  if (std::getenv("HL_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(HL_AUTOPLAY_GOLDEN) << actual.dump(1) << '\n';
  }
  std::ifstream in(HL_AUTOPLAY_GOLDEN);
  std::stringstream text;
  text << in.rdbuf();
  auto expected = engine::ParseJson(text.str());
  ASSERT_TRUE(expected.has_value()) << "no stored milestones at " << HL_AUTOPLAY_GOLDEN;
  EXPECT_EQ(actual, *expected) << actual.dump(1);
  EXPECT_EQ(report.created, report.left + report.inSystem);
  EXPECT_GT(report.purchases, 0);
}

TEST_F(EconomyAutoplayTest, NoVisitorIsLostAndAdsComeEarlier) {
  Orvane::AutoplayOptions options;
  options.seconds = 900;
  const Orvane::AutoplayReport plain = Orvane::RunAutoplay(options);
  options.withAds = true;
  const Orvane::AutoplayReport ads = Orvane::RunAutoplay(options);
  for (const auto* r : {&plain, &ads}) {
    EXPECT_GT(r->created, 0);
    // The two sides differ if a visitor vanishes without being counted as left.
    EXPECT_EQ(r->created, r->left + r->inSystem);
  }
  auto at = [](const Orvane::AutoplayReport& r, const std::string& name) {
    for (const auto& m : r.milestones) {
      if (m.name == name) return m.at;
    }
    // A milestone never reached counts as later than any real time, so the comparison below fails
    // if the run with ads misses level 5.
    return 1e9;
  };
  EXPECT_LT(at(ads, "level 5"), at(plain, "level 5"));
}

// The game stands still while a video plays: the same play with videos that take no time
// comes sooner, and a run without ads watches none.
TEST_F(EconomyAutoplayTest, AVideoStopsTheHarbourForItsLength) {
  Orvane::AutoplayOptions options;
  options.seconds = 600;
  options.withAds = true;
  options.videoSeconds = 0;
  const Orvane::AutoplayReport instant = Orvane::RunAutoplay(options);
  options.videoSeconds = 5;
  const Orvane::AutoplayReport played = Orvane::RunAutoplay(options);
  // At least 11 videos of 5 seconds mean 55 seconds or more of standing still out of 600, enough
  // to tell the two runs apart.
  ASSERT_GT(played.videos, 10);
  auto at = [](const Orvane::AutoplayReport& r, const std::string& name) {
    for (const auto& m : r.milestones) {
      if (m.name == name) return m.at;
    }
    return 1e9;
  };
  EXPECT_LT(at(instant, "level 5"), at(played, "level 5"));
  // While the harbour stands still nobody arrives, so the same 600 seconds bring fewer visitors.
  EXPECT_LT(played.created, instant.created);
  EXPECT_EQ(played.created, played.left + played.inSystem);
  options.withAds = false;
  EXPECT_EQ(Orvane::RunAutoplay(options).videos, 0);
}

TEST_F(EconomyAutoplayTest, ReportIsWrittenAsJsonAndAnUnwritablePathGivesFour) {
  testing_support::TempDir dir;
  Orvane::AutoplayOptions options;
  options.seconds = 30;
  options.reportPath = (dir / "report.json").string();
  ASSERT_EQ(Orvane::RunEconomyAutoplay(options), 0);
  std::ifstream in(options.reportPath);
  std::stringstream text;
  text << in.rdbuf();
  auto json = engine::ParseJson(text.str());
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["game_seconds"], 30.0);
  for (const char* key : {"wall_seconds", "milestones", "final", "visitors"}) {
    EXPECT_TRUE(json->contains(key)) << key;
  }
  EXPECT_TRUE((*json)["final"]["gold"].is_string());
  // No temporary file may remain beside the finished report.
  EXPECT_FALSE(std::filesystem::exists(options.reportPath + ".tmp"));

  // Capturing starts only now, so the count below covers the failing run and not the successful
  // one before it.
  engine::LogCapture log;
  options.reportPath = (dir / "missing" / "report.json").string();
  EXPECT_EQ(Orvane::RunEconomyAutoplay(options), 4);
  EXPECT_EQ(log.Count("cannot write the autoplay report"), 1u);
}

}  // namespace
