/*
 * Checks how a boat model is drawn for a dock and how seats, parking spaces and free room are
 * worked out. The fixture writes a table of boats and a table of weights per boat-size level, and
 * RandomBoat joins the two by model id. RandomBoat takes the free spaces first and the level
 * second.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "ConfigFixture.h"
#include "config/OVGameConfig.h"
#include "engine/core/Random.h"

namespace {

using Orvane::OVBoatConfigs;
using Orvane::OVGameConfig;

class OVBoatConfigsTest : public config_test::ConfigFixture {
 protected:
  // The base SetUp comes first because it points the resources at the temporary root and drops
  // cached tables. The fixed seed makes the draws repeatable.
  void SetUp() override {
    ConfigFixture::SetUp();
    WriteTable("OVBoatConfig", R"([{"BoatID":1,"MaxSeat":3,"NeedParkingSpace":1,"Weight":1},)"
                               R"({"BoatID":2,"MaxSeat":4,"NeedParkingSpace":1,"Weight":1},)"
                               R"({"BoatID":11,"MaxSeat":10,"NeedParkingSpace":2,"Weight":1},)"
                               R"({"BoatID":21,"MaxSeat":20,"NeedParkingSpace":3,"Weight":1}])");
    // Level 2 lists 21 before 11 so that "first model" differs from "smallest model", and level 3
    // names 99, which the boat table lacks.
    WriteTable("OVBoatWeightConfig", R"([{"Level":1,"Models":[1,2,11,21],"Weight":[0,5,5,5]},)"
                                     R"({"Level":2,"Models":[21,11],"Weight":[3,3]},)"
                                     R"({"Level":3,"Models":[1,99],"Weight":[1,1]}])");
    engine::Random::Seed(20261223);
  }
};

TEST_F(OVBoatConfigsTest, RandomBoatDrawsOnlyModelsThatFit) {
  const OVBoatConfigs& boats = OVGameConfig::GetOVBoatConfigs();
  std::map<int, int> drawn;
  // Models 2 and 11 both fit and weigh 5, so each is expected about 300 times in 600 draws; the
  // bound of 200 leaves a wide margin.
  for (int i = 0; i < 600; ++i) ++drawn[boats.RandomBoat(2, 1).BoatID];
  EXPECT_EQ(drawn.count(1), 0u);   // weight 0
  EXPECT_EQ(drawn.count(21), 0u);  // needs three spaces
  EXPECT_GT(drawn[2], 200);
  EXPECT_GT(drawn[11], 200);
  // The table's own weights are untouched by the draws.
  EXPECT_EQ(OVGameConfig::GetOVBoatWeightConfig(1).Weight, (std::vector<int>{0, 5, 5, 5}));
}

TEST_F(OVBoatConfigsTest, RandomBoatFallsBackToTheFirstModelWhenNoneFits) {
  const OVBoatConfigs& boats = OVGameConfig::GetOVBoatConfigs();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(boats.RandomBoat(1, 2).BoatID, 21);
}

TEST_F(OVBoatConfigsTest, RandomBoatWithAnUnknownModelOrLevelIsFatal) {
  const OVBoatConfigs& boats = OVGameConfig::GetOVBoatConfigs();
  // Level 3 also lists model 1, which fits one space, yet the unknown model still makes the call
  // throw.
  EXPECT_THROW(boats.RandomBoat(1, 3), Orvane::ConfigError);  // names model 99
  EXPECT_THROW(boats.RandomBoat(1, 7), Orvane::ConfigError);
}

TEST_F(OVBoatConfigsTest, SeatAndSpaceQueries) {
  const OVBoatConfigs& boats = OVGameConfig::GetOVBoatConfigs();
  // The smallest sufficient boat decides: 15 seats need the 20-seat boat and so 3 spaces, while
  // exactly 10 seats still fit the 10-seat boat with 2.
  EXPECT_EQ(boats.SeatToParkingSpace(15), 3);
  EXPECT_EQ(boats.SeatToParkingSpace(10), 2);
  EXPECT_EQ(boats.SeatToParkingSpace(3), 1);
  EXPECT_EQ(boats.SeatToParkingSpace(25), 1);  // above every model
  EXPECT_EQ(boats.ParkingSpaceToSeatCount(2), 10);
  EXPECT_EQ(boats.ParkingSpaceToSeatCount(5), 0);
  // Two models take one space, with 3 and 4 seats, so either answer is accepted.
  const int one = boats.ParkingSpaceToSeatCount(1);
  EXPECT_TRUE(one == 3 || one == 4);
  EXPECT_EQ(boats.DockCurrentBoatID(10, 2), 2);
  EXPECT_EQ(boats.DockCurrentBoatID(10, 3), -1);
  EXPECT_EQ(OVBoatConfigs::ParkingSpaceTime(0), 7000);
  EXPECT_EQ(OVBoatConfigs::ParkingSpaceTime(15), 0);
  EXPECT_EQ(OVBoatConfigs::DockMaxPassTime(), OVGameConfig::DockMaxTime);
}

// Even and odd ids form two lanes, and each is counted from its highest id down to the first used
// one; the longer run wins. With length 8 and ids 5 and 12 used, the odd lane has 15, 13, 11, 9
// and 7 free, the even lane just 14, so the room is 5. The result stays at 1 even when both far
// ends are taken.
TEST(DockCurrentMaxSpace, LongestFreeRunFromTheFarEnd) {
  struct Case {
    int length;
    std::set<int> used;
    int room;
  };
  const std::vector<Case> cases{
      {4, {}, 4},        {4, {7}, 4}, {4, {7, 6}, 1}, {4, {1, 0}, 3},  {4, {3, 4}, 2},
      {5, {9, 8, 0}, 1}, {1, {}, 1},  {1, {1, 0}, 1}, {8, {5, 12}, 5}, {8, {14, 9}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    EXPECT_EQ(
        OVBoatConfigs::DockCurrentMaxSpace(c.length, [&](int id) { return c.used.count(id) != 0; }),
        c.room);
  }
}

}  // namespace
