#include <gtest/gtest.h>

#include <string>

#include "RecordFixture.h"
#include "data/BaseData.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"

namespace {

using data_testing::RecordTest;
using Orvane::GameData;

// A record kind that saves every change at once and so may make its text at commit.
class TickData : public Orvane::Record<TickData> {
 public:
  int ID = 0;
  int Ticks = 0;
  HL_RECORD(TickData, HL_KEY(ID), HL_MEMBER(Ticks))
  static constexpr bool kTextAtCommit = true;
};

// The same without the declaration: written at every save.
class PlainData : public Orvane::Record<PlainData> {
 public:
  int ID = 0;
  int Ticks = 0;
  HL_RECORD(PlainData, HL_KEY(ID), HL_MEMBER(Ticks))
};

using RecordTextTest = RecordTest;

TEST_F(RecordTextTest, AChangedRecordIsWrittenOnceWhenTheStoreCommits) {
  TickData& lazy = GameData::Instance().GetSingle<TickData>();
  PlainData& plain = GameData::Instance().GetSingle<PlainData>();
  for (int i = 0; i < 100; ++i) {
    ++lazy.Ticks;
    lazy.SaveData();
    ++plain.Ticks;
    plain.SaveData();
  }
  EXPECT_EQ(store->Writes("TickData0"), 0);
  EXPECT_EQ(store->Writes("PlainData0"), 101);
  // Readers see the text a write now would have given.
  EXPECT_EQ(store->GetString("TickData0"), engine::DumpJson(lazy.ToJson()));
  store->Commit();
  EXPECT_EQ(store->Writes("TickData0"), 1);
  EXPECT_EQ(store->writes.count("TickData0"), 1u);
  EXPECT_EQ(engine::ParseJson(store->GetString("TickData0")).value()["Ticks"], 100);
  // Nothing more to write until the next change.
  store->Commit();
  EXPECT_EQ(store->Writes("TickData0"), 1);
}

TEST_F(RecordTextTest, RecordsThatGoAwayLeaveTheirLastTextBehind) {
  TickData& lazy = GameData::Instance().GetSingle<TickData>();
  lazy.Ticks = 7;
  lazy.SaveData();
  const std::string expected = engine::DumpJson(lazy.ToJson());
  GameData::Reset();
  EXPECT_EQ(store->GetString("TickData0"), expected);
  store->Commit();
  EXPECT_EQ(store->GetString("TickData0"), expected);
  EXPECT_EQ(GameData::Instance().GetSingle<TickData>().Ticks, 7);
}

TEST_F(RecordTextTest, GoldAndExperienceTextsFollowTheirNumbers) {
  Orvane::UserGameData& game = GameData::Instance().UserGameData();
  for (int i = 0; i < 10; ++i) game.AddGold(Orvane::BigNumber(100));
  game.SubtractGold(Orvane::BigNumber(50));
  EXPECT_EQ(game.GoldText(), "[{tK,1},{0,450}]");
  EXPECT_EQ(game.ExpText(), "[{tK,1},{0,0}]");
  store->Commit();
  const auto saved = engine::ParseJson(store->GetString("UserGameData0")).value();
  EXPECT_EQ(saved["Gold"], game.GoldText());
  EXPECT_EQ(saved["Exp"], game.ExpText());
  // The next process reads the same amounts back.
  GameData::Reset();
  Orvane::UserGameData& again = GameData::Instance().UserGameData();
  EXPECT_EQ(Orvane::NumUtils::SimpleToNormalValue(again.GetGold()), "1.4K");
  EXPECT_EQ(again.Level, 1);
}

}  // namespace
