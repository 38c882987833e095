#include <gtest/gtest.h>

#include <memory>

#include "data/GameData.h"
#include "data/NumUtils.h"
#include "engine/core/Json.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "services/TrackData.h"

namespace {

using Orvane::TrackData;

class TrackDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Storage::Install(std::make_unique<engine::MemoryStore>());
    Orvane::GameData::Reset();
  }
  void TearDown() override { Orvane::GameData::Reset(); }
};

TEST_F(TrackDataTest, AdCountsKeepTheOrderScenesWereFirstCounted) {
  TrackData& track = Orvane::GameData::Instance().GetSingle<TrackData>();
  track.WatchAd(3);
  track.WatchAd(9);
  track.WatchAd(3);
  EXPECT_EQ(track.AdTypeTimes, "{3,2};9,1};");
  EXPECT_EQ(track.WatchedAd, 3);

  TrackData other;
  other.WatchAd(9);
  other.WatchAd(3);
  EXPECT_EQ(other.AdTypeTimes, "{9,1};3,1};");
}

TEST_F(TrackDataTest, ChangesAreWrittenAtOnceAndReadBack) {
  TrackData& track = Orvane::GameData::Instance().GetSingle<TrackData>();
  track.UseGold(Orvane::NumUtils::Parse("{0,500}"));
  track.UseGold(Orvane::NumUtils::Parse("{0,700}"));
  track.WatchAd(12);
  track.GetFreeBox();
  track.FinishBoat();
  const auto stored = engine::Storage::Current().Get("TrackData0");
  ASSERT_TRUE(stored);
  const engine::Json json = engine::Json::parse(*stored);
  EXPECT_EQ(json["UsedGold"], track.UsedGold);
  EXPECT_EQ(json["RoundUsedGold"], track.UsedGold);
  EXPECT_EQ(json["FreeBoxTimes"], 1);
  EXPECT_EQ(json["FinishBoats"], 1);
  EXPECT_EQ(json["LogTimes"], 1);

  Orvane::GameData::Reset();
  TrackData& again = Orvane::GameData::Instance().GetSingle<TrackData>();
  Orvane::BigNumber spent = Orvane::NumUtils::Parse("{0,500}");
  spent.Add(Orvane::NumUtils::Parse("{0,700}"));
  EXPECT_EQ(again.GetUsedGold().ToStringWithoutUnit(), spent.ToStringWithoutUnit());
  ASSERT_EQ(again.GetAdTypeTimes().size(), 1u);
  EXPECT_EQ(again.GetAdTypeTimes()[0], (std::pair<int, int>{12, 1}));
  EXPECT_TRUE(again.GetTypeCompleteNum().empty());
}

TEST_F(TrackDataTest, TypeCountsAreReadInTheirWrittenOrder) {
  TrackData track;
  track.TypeCompleteNums = "{b,2};a,5};";
  const auto& counts = track.GetTypeCompleteNum();
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[0], (std::pair<std::string, int>{"b", 2}));
  EXPECT_EQ(counts[1], (std::pair<std::string, int>{"a", 5}));
}

}  // namespace
