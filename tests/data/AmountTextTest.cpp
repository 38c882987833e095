/*
 * Checks which amount texts AmountText accepts and the reason it gives for refusing the others,
 * then what happens to a stored record holding a refused amount. The first two tests call the
 * reader directly. The fixture test goes through the store, so each pass restarts, empties the
 * store and plants the record before the game data is first asked for.
 */
#include "data/AmountText.h"

#include <gtest/gtest.h>

#include "RecordFixture.h"
#include "data/UserGameData.h"
#include "engine/core/Log.h"

namespace {

using Orvane::AmountText;

TEST(AmountText, TheFormsTheGameWritesAreReadable) {
  for (const char* text : {"{0,500}", "{0,0}", "[]", "[{tK,20},{0,500}]", "[{tM,1.5},{tK,20}]",
                           " { 0 , 500 } ", "{t3,2}", "{2,7}", "{tzz,1}", "[{tAA,1}, {0,1}]"}) {
    std::string why;
    EXPECT_TRUE(AmountText::IsReadable(text, why)) << text << ": " << why;
  }
}

TEST(AmountText, AnythingElseSaysWhy) {
  struct Case {
    const char* text;
    const char* why;
  };
  for (const Case& c :
       {Case{"", "empty"}, Case{"abc", "not {unit,value}"}, Case{"{0,abc}", "not a number"},
        Case{"{0,-5}", "negative"}, Case{"[{tK,-1},{0,5}]", "negative"}, Case{"{x,5}", "no unit"},
        Case{"{-1,5}", "no unit"}, Case{"{0,5", "not {unit,value}"}, Case{"[{0,5}", "not closed"},
        Case{"[{0,5},]", "ends with a comma"}, Case{"[{0,5}{0,6}]", "commas"},
        Case{"{0,5}x", "follows"}, Case{"{0,5,6}", "not {unit,value}"},
        Case{"{0,inf}", "not a number"}, Case{"{0,nan}", "not a number"},
        Case{"{0,1e999}", "not a number"}}) {
    std::string why;
    EXPECT_FALSE(AmountText::IsReadable(c.text, why)) << c.text;
    // Matched as a part of the message, so the wording around these phrases is free to change.
    EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
  }
}

class UnreadableAmountTest : public data_testing::RecordTest {};

TEST_F(UnreadableAmountTest, AGoldOrExperienceTextThatDoesNotReadMakesTheRecordUnreadable) {
  for (const char* record : {R"({"ID":0,"Level":4,"Gold":"lots","Exp":"{0,1}"})",
                             R"({"ID":0,"Level":4,"Gold":"{0,900}","Exp":"{0,-7}"})"}) {
    Restart();
    store->DeleteAll();
    // The clock is fixed because its text ends the key under which the unreadable record is kept.
    SetNow("2026-05-06 07:08:09");
    store->Set("UserGameData0", record);
    engine::LogCapture log;
    Orvane::UserGameData& game = Orvane::GameData::Instance().UserGameData();
    // One bad amount drops the whole record: Level 4 is lost too, and in the second case so is the
    // readable gold of 900.
    EXPECT_EQ(game.Level, 1) << record;
    EXPECT_EQ(game.GoldText(), "{0,500}") << record;
    EXPECT_EQ(store->GetString("UserGameData0.corrupt2026-05-06 07:08:09"), record);
    EXPECT_EQ(log.Count("UserGameData0"), 1u);
    EXPECT_EQ(log.Count("Gold") + log.Count("Exp"), 1u) << "the line says which amount";
  }
}

}  // namespace
