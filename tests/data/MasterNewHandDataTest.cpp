/*
 * Follows finished steps from the call that records them to the stored record and back.
 * FinishNewHand keeps the ids as one text in FinishID, such as "{1,3}", and FinishedList and
 * IsFinished answer from that text. Restart is used before a second look so that the answer comes
 * from what was saved.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RecordFixture.h"
#include "data/GameData.h"
#include "data/MasterNewHandData.h"

namespace {

using Orvane::GameData;
using Orvane::MasterNewHandData;

using MasterNewHandDataTest = data_testing::RecordTest;

TEST_F(MasterNewHandDataTest, FinishedStepsAreWrittenAsAListTextOnceEach) {
  MasterNewHandData& record = GameData::Instance().MstNewHandData();
  EXPECT_EQ(record.FinishID, "");
  EXPECT_TRUE(record.FinishedList().empty());
  // Counted after the first access, so writes made while loading do not enter the sum.
  const int before = store->Writes("MasterNewHandData0");

  record.FinishNewHand(1);
  record.FinishNewHand(3);
  record.FinishNewHand(1);
  EXPECT_EQ(record.FinishID, "{1,3}");
  EXPECT_EQ(record.FinishedList(), (std::vector<int>{1, 3}));
  EXPECT_TRUE(record.IsFinished(3));
  EXPECT_FALSE(record.IsFinished(2));
  // The repeated step wrote nothing.
  EXPECT_EQ(store->Writes("MasterNewHandData0"), before + 2);

  Restart();
  EXPECT_EQ(GameData::Instance().MstNewHandData().FinishedList(), (std::vector<int>{1, 3}));
}

TEST_F(MasterNewHandDataTest, CleaningForgetsEveryStepAndIsSaved) {
  MasterNewHandData& record = GameData::Instance().MstNewHandData();
  for (int step = 1; step <= 4; ++step) record.FinishNewHand(step);
  record.CleanFinishID();
  EXPECT_EQ(record.FinishID, "");
  EXPECT_FALSE(record.IsFinished(1));
  // A step finished after cleaning starts a new list instead of extending the four old ones.
  record.FinishNewHand(2);
  EXPECT_EQ(record.FinishID, "{2}");
  Restart();
  EXPECT_EQ(GameData::Instance().MstNewHandData().FinishedList(), (std::vector<int>{2}));
}

TEST_F(MasterNewHandDataTest, AStoredTextIsReadAndFollowedWhenItChanges) {
  // Planted before the record is first asked for, so that loading finds this text.
  store->Set("MasterNewHandData0", R"({"ID":0,"FinishID":"{2,5}","IsModify":false})");
  MasterNewHandData& record = GameData::Instance().MstNewHandData();
  // Reading the list here makes the later change of text a real test: an answer kept from "{2,5}"
  // would be stale.
  EXPECT_EQ(record.FinishedList(), (std::vector<int>{2, 5}));
  // A text set directly (as reading a record does) replaces the parsed list.
  record.FinishID = "{6}";
  EXPECT_TRUE(record.IsFinished(6));
  EXPECT_FALSE(record.IsFinished(2));
}

}  // namespace
