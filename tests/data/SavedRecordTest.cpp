/*
 * Drives sample records through the save layer: members to JSON, key building, reading back,
 * queued saves and the GameData cache. SaveData and InsertData write at once, while AutoSave
 * queues the record until Update has summed more than one second or UpdateAll is called. Writes go
 * to whichever store Storage::Install put in place last, so swapping the store redirects them.
 * GameData sits on top and hands out one shared instance per key, reading the store only when it
 * has none cached.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RecordFixture.h"
#include "data/BaseData.h"
#include "data/GameData.h"
#include "data/PlayerprefsDataService.h"
#include "engine/core/Log.h"

namespace {

using data_testing::RecordTest;
using Orvane::GameData;
using Orvane::PlayerprefsDataService;

// Has a member of each kind the tests save. Level, Name and Speed have defaults other than zero or
// empty, so a member absent from the text can be told from one that was cleared.
class SampleData : public Orvane::Record<SampleData> {
 public:
  int SampleID = 0;
  int Level = 1;
  std::string Name = "dock";
  std::vector<int> Ids;
  std::map<std::string, int> Counts;
  float Speed = 1.5f;
  bool Open = false;
  // The order given here is the order of the members in the saved text.
  HL_RECORD(SampleData, HL_KEY(SampleID), HL_MEMBER(Level), HL_MEMBER(Name), HL_MEMBER(Ids),
            HL_MEMBER(Counts), HL_MEMBER(Speed), HL_MEMBER(Open))
};

// Marks its key last, to show that the key is found by its mark and not by its position.
class KeyLastData : public Orvane::Record<KeyLastData> {
 public:
  int Level = 0;
  std::string Title;
  int KeyID = 7;
  HL_RECORD(KeyLastData, HL_MEMBER(Level), HL_MEMBER(Title), HL_KEY(KeyID))
};

// Without a marked key there is no name to store the record under.
class NoKeyData : public Orvane::Record<NoKeyData> {
 public:
  int Level = 0;
  HL_RECORD(NoKeyData, HL_MEMBER(Level))
};

using SavedRecordTest = RecordTest;

TEST_F(SavedRecordTest, TextHasTheMembersInOrderThenIsModify) {
  SampleData data;
  data.SampleID = 102001;
  data.Ids = {1, 2};
  data.Counts = {{"a", 3}};
  // IsModify is appended by the record base; HL_RECORD does not list it.
  EXPECT_EQ(engine::DumpJson(data.ToJson()),
            R"({"SampleID":102001,"Level":1,"Name":"dock","Ids":[1,2],"Counts":{"a":3},)"
            R"("Speed":1.5,"Open":false,"IsModify":false})");
  data.SaveData();
  EXPECT_TRUE(store->Has("SampleData102001"));
}

TEST_F(SavedRecordTest, RecordsRoundTripThroughTheStore) {
  SampleData data;
  data.SampleID = 3;
  data.Level = 9;
  data.Name = "名字";
  data.Ids = {4, 5, 6};
  data.Counts = {{"x", 1}, {"y", 2}};
  // 0.25 is exact in binary, so the text comparison below does not hang on rounding.
  data.Speed = 0.25f;
  data.Open = true;
  PlayerprefsDataService::InsertData(data);
  auto read = PlayerprefsDataService::GetData<SampleData>(data, 3);
  ASSERT_TRUE(read);
  // Comparing the texts covers every listed member in one check.
  EXPECT_EQ(engine::DumpJson(read->ToJson()), engine::DumpJson(data.ToJson()));
  EXPECT_FALSE(read->IsModify());
}

TEST_F(SavedRecordTest, ReadingIgnoresIsModifyAndUnknownMembersAndTakesNullAsEmpty) {
  // Null replaces the default "dock" with an empty text, while the absent Speed keeps its default.
  // The stored IsModify must not make a freshly read record look changed.
  store->Set("SampleData1", R"({"SampleID":1,"Name":null,"IsModify":true,"Other":5,"Level":4})");
  auto read = PlayerprefsDataService::GetData<SampleData>("SampleData1");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Level, 4);
  EXPECT_EQ(read->Name, "");
  EXPECT_FALSE(read->IsModify());
  EXPECT_FLOAT_EQ(read->Speed, 1.5f);  // absent: the default stays
}

TEST_F(SavedRecordTest, KeyIsTheClassNameAndTheFirstMarkedMember) {
  SampleData sample;
  sample.SampleID = 101002;
  EXPECT_EQ(PlayerprefsDataService::GetTablekey(sample), "SampleData101002");

  engine::LogCapture log;
  KeyLastData late;
  EXPECT_EQ(late.TableKey(), "KeyLastData7");
  // Two messages, matching the two members listed ahead of KeyID.
  EXPECT_EQ(log.Count("KeyLastData-No PrimaryKey in Class"), 2u);

  NoKeyData none;
  EXPECT_FALSE(none.TableKey());
  none.SaveData();
  EXPECT_TRUE(store->Keys().empty());
  EXPECT_TRUE(log.Contains("NoKeyData has no primary key"));
}

TEST_F(SavedRecordTest, RemoveAndDeleteDropKeys) {
  SampleData data;
  data.SaveData();
  ASSERT_TRUE(PlayerprefsDataService::IsDataExit("SampleData0"));
  PlayerprefsDataService::RemoveData(data);
  EXPECT_FALSE(PlayerprefsDataService::IsDataExit("SampleData0"));
  // Deleting a key that does not exist must do nothing.
  PlayerprefsDataService::DeleteData("NotThere");
  EXPECT_FALSE(PlayerprefsDataService::IsDataExit("NotThere"));
}

TEST_F(SavedRecordTest, TwoDeferredChangesInOneSecondAreOneWrite) {
  SampleData data;
  data.Level = 2;
  data.AutoSave();
  data.Level = 3;
  data.AutoSave();
  EXPECT_TRUE(data.IsModify());
  // A record is queued once however often it asks. Its text is made at the flush, so the single
  // write carries Level 3.
  EXPECT_EQ(PlayerprefsDataService::PendingCount(), 1u);
  // Ten frames of 0.1 s end right at the limit, where float rounding would decide; the eleventh
  // puts the sum clearly past it.
  for (int frame = 0; frame < 11; ++frame) PlayerprefsDataService::Update(0.1f);
  EXPECT_EQ(store->Writes("SampleData0"), 1);
  EXPECT_FALSE(data.IsModify());
  EXPECT_EQ(PlayerprefsDataService::GetData<SampleData>("SampleData0")->Level, 3);
}

TEST_F(SavedRecordTest, ADeferredChangeIsWrittenWhenTheClockFirstPassesASecond) {
  SampleData data;
  // The clock also runs while nothing is queued, so a change can wait less than a full second.
  // Halves and quarters are exact in binary, which lets the next step land on 1 s exactly.
  PlayerprefsDataService::Update(0.5f);
  data.AutoSave();
  PlayerprefsDataService::Update(0.5f);  // exactly 1 s: not yet past it
  EXPECT_EQ(store->Writes("SampleData0"), 0);
  // The sum is 1.25, so the flush leaves 0.25 on the clock: 0.7 more makes 0.95 and writes
  // nothing, another 0.1 makes 1.05 and writes.
  PlayerprefsDataService::Update(0.25f);
  EXPECT_EQ(store->Writes("SampleData0"), 1);
  // The excess carries over: the next flush comes 0.75 s later, not a full second.
  data.AutoSave();
  PlayerprefsDataService::Update(0.7f);
  EXPECT_EQ(store->Writes("SampleData0"), 1);
  PlayerprefsDataService::Update(0.1f);
  EXPECT_EQ(store->Writes("SampleData0"), 2);
}

TEST_F(SavedRecordTest, FlushWritesTheLastQueuedFirst) {
  SampleData first;
  first.SampleID = 1;
  SampleData second;
  second.SampleID = 2;
  first.AutoSave();
  second.AutoSave();
  std::vector<std::string> order;
  // CountingStore counts per key but loses the order of the writes, so this store notes each key
  // as it arrives.
  class OrderStore : public engine::MemoryStore {
   public:
    explicit OrderStore(std::vector<std::string>& o) : order_(o) {}
    void Set(std::string_view key, std::string value) override {
      order_.emplace_back(key);
      MemoryStore::Set(key, std::move(value));
    }

   private:
    std::vector<std::string>& order_;
  };
  // The fixture's store must go back in before the test ends: OrderStore refers to the local
  // vector, and the fixture still points at its own store.
  auto previous = engine::Storage::Install(std::make_unique<OrderStore>(order));
  PlayerprefsDataService::UpdateAll();
  engine::Storage::Install(std::move(previous));
  EXPECT_EQ(order, (std::vector<std::string>{"SampleData2", "SampleData1"}));
}

TEST_F(SavedRecordTest, ARecordThatGoesAwayLeavesTheQueue) {
  {
    SampleData data;
    data.AutoSave();
    EXPECT_EQ(PlayerprefsDataService::PendingCount(), 1u);
  }
  // Destroying a record takes it off the queue, so no flush touches a dead object. Its queued
  // change is lost, not written.
  EXPECT_EQ(PlayerprefsDataService::PendingCount(), 0u);
  PlayerprefsDataService::UpdateAll();
  EXPECT_TRUE(store->Keys().empty());
}

TEST_F(SavedRecordTest, SaveDatasCommitsTheStore) {
  const std::size_t before = store->CommitCount();
  PlayerprefsDataService::SaveDatas();
  EXPECT_EQ(store->CommitCount(), before + 1);
}

TEST_F(SavedRecordTest, GameDataCreatesOnceAndSharesTheInstance) {
  SampleData& a = GameData::Instance().Get<SampleData>(101001);
  EXPECT_EQ(a.SampleID, 101001);
  EXPECT_EQ(store->Writes("SampleData101001"), 1);  // created and written at once
  a.Level = 5;
  a.SaveData();
  SampleData& b = GameData::Instance().Get<SampleData>(101001);
  // Callers share one object, so a change made through one reference is seen through the other.
  EXPECT_EQ(&a, &b);
  EXPECT_EQ(store->Writes("SampleData101001"), 2);
}

TEST_F(SavedRecordTest, GameDataReadsAStoredRecordOnce) {
  SampleData stored;
  stored.SampleID = 4;
  stored.Level = 8;
  stored.SaveData();
  SampleData& a = GameData::Instance().Get<SampleData>(4);
  EXPECT_EQ(a.Level, 8);
  // Changes the store behind the cache. Get keeps answering 8, while IsDataExit reads the store
  // and returns the record found there, or nothing.
  store->Set("SampleData4", R"({"SampleID":4,"Level":99})");
  EXPECT_EQ(GameData::Instance().Get<SampleData>(4).Level, 8);  // cached, not read again
  EXPECT_EQ(GameData::IsDataExit<SampleData>(4)->Level, 99);
  EXPECT_FALSE(GameData::IsDataExit<SampleData>(5));
}

TEST_F(SavedRecordTest, AnUnreadableRecordIsKeptAsABackupAndReplaced) {
  // The time becomes part of the backup's key, so it has to be fixed.
  SetNow("2026-05-06 07:08:09");
  // Valid JSON with a wrong type and text that is no JSON at all must end the same way: backup,
  // log and a default record under the requested key.
  store->Set("SampleData9", R"({"SampleID":9,"Level":"high"})");
  store->Set("SampleData10", "not json at all");
  engine::LogCapture log;
  SampleData& typed = GameData::Instance().Get<SampleData>(9);
  SampleData& broken = GameData::Instance().Get<SampleData>(10);
  EXPECT_EQ(typed.Level, 1);
  EXPECT_EQ(broken.SampleID, 10);
  EXPECT_EQ(store->GetString("SampleData9.corrupt2026-05-06 07:08:09"),
            R"({"SampleID":9,"Level":"high"})");
  EXPECT_EQ(store->GetString("SampleData10.corrupt2026-05-06 07:08:09"), "not json at all");
  EXPECT_TRUE(log.Contains("kept as SampleData9.corrupt2026-05-06 07:08:09"));
  // The default record replaced the unreadable one in the store.
  EXPECT_EQ(PlayerprefsDataService::GetData<SampleData>("SampleData9")->Level, 1);

  // A second corruption in the same second does not overwrite the first backup.
  Restart();
  // Works only after the restart, since a cached record would be returned without reading the
  // store.
  store->Set("SampleData9", "again broken");
  GameData::Instance().Get<SampleData>(9);
  EXPECT_EQ(store->GetString("SampleData9.corrupt2026-05-06 07:08:09#2"), "again broken");
}

// Numbers of the wrong kind or out of a member's range are unreadable, never converted (a
// float out of an int's range was undefined behaviour).
TEST_F(SavedRecordTest, ANumberOutsideItsMembersKindOrRangeMakesTheRecordUnreadable) {
  // One bad number inside a list or map rejects the whole record. 1e300 fits a double but not a
  // float, and a number is not accepted for a bool.
  for (const char* text :
       {R"({"SampleID":3,"Level":1e30})", R"({"SampleID":3,"Level":2.5})",
        R"({"SampleID":3,"Level":99999999999})", R"({"SampleID":3,"Level":18446744073709551615})",
        R"({"SampleID":3,"Ids":[1,1e20]})", R"({"SampleID":3,"Counts":{"a":-3000000000}})",
        R"({"SampleID":3,"Speed":1e300})", R"({"SampleID":3,"Open":1})"}) {
    store->Set("SampleData3", text);
    EXPECT_FALSE(PlayerprefsDataService::GetData<SampleData>("SampleData3")) << text;
  }
  // The lowest int is still in range, and a whole number is accepted for a float member.
  store->Set("SampleData3", R"({"SampleID":3,"Level":-2147483648,"Speed":2,"Counts":{"a":7}})");
  auto fits = PlayerprefsDataService::GetData<SampleData>("SampleData3");
  ASSERT_TRUE(fits);
  EXPECT_EQ(fits->Level, -2147483648);
  EXPECT_FLOAT_EQ(fits->Speed, 2.0f);
}

}  // namespace
