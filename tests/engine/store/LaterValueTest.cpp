/*
 * Tests values that a store is given as objects and turns into text later, at commit, on reading
 * or at close. Counter supplies the text and counts the requests, which shows when and how often
 * the store asks. The fixture runs the same cases on a memory store and on an SQLite file, where
 * Reopen() closes the store and loads the file again. A final test covers the write made by
 * closing a file store without a commit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "support/TestSupport.h"

namespace {

using engine::KeyValueStore;

// A value whose text the test changes; counts how often the store asks for it.
struct Counter : engine::LaterText {
  // An empty optional means that there is no text to give, and the store then keeps what it had.
  std::optional<std::string> text = "1";
  mutable int asked = 0;
  std::optional<std::string> Text() const override {
    ++asked;
    return text;
  }
};

// Both stores: a memory one, and one over a file that is reopened to see what was committed.
class LaterValueTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override { Open(); }
  void Open() {
    if (GetParam()) {
      store_ = engine::SqliteStore::Open(dir_ / "save.db");
    } else if (!store_) {
      store_ = std::make_unique<engine::MemoryStore>();
    }
  }
  // The committed state, as the next process would find it (the memory store is its own).
  void Reopen() {
    if (!GetParam()) return;
    // The old store must be closed before the file is opened again. Assigning the result of Open()
    // directly would have two stores on the file for a moment.
    store_.reset();
    Open();
  }
  KeyValueStore& store() { return *store_; }

  testing_support::TempDir dir_;
  // Declared after dir_, so the store is closed before the folder object is destroyed.
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(LaterValueTest, AValueSetLaterIsMadeOnceAtCommitWithItsLatestText) {
  auto value = std::make_shared<Counter>();
  store().SetLater("Record0", value);
  store().SetLater("Record0", value);
  EXPECT_GT(store().PendingCount(), 0u);
  EXPECT_EQ(value->asked, 0);
  value->text = "3";
  ASSERT_TRUE(store().Commit());
  // Two SetLater calls for one key leave a single request, made at commit, so the text is the "3"
  // set just before it.
  EXPECT_EQ(value->asked, 1);
  EXPECT_EQ(store().PendingCount(), 0u);
  // Committed: not asked again until it is set later again.
  value->text = "4";
  // The committed text is now a plain stored value, so the change to "4" goes unseen.
  EXPECT_EQ(store().GetString("Record0"), "3");
  EXPECT_TRUE(store().Commit());
  EXPECT_EQ(value->asked, 1);
  Reopen();
  EXPECT_EQ(store().GetString("Record0"), "3");
}

TEST_P(LaterValueTest, ReadersSeeAValueSetLaterAtOnce) {
  auto value = std::make_shared<Counter>();
  store().Set("Other", "x");
  store().SetLater("Record0", value);
  EXPECT_TRUE(store().Has("Record0"));
  EXPECT_EQ(store().Get("Record0"), "1");
  value->text = "2";
  // A read before the commit asks for the text afresh, so it follows the change from "1" to "2".
  EXPECT_EQ(store().Get("Record0"), "2");
  const auto keys = store().Keys();
  // The uncommitted key is listed too, and must not appear twice.
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Record0"), 1);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Other"), 1);
}

TEST_P(LaterValueTest, ASetOrDeleteOfTheKeyDropsTheValueSetLater) {
  auto value = std::make_shared<Counter>();
  store().SetLater("A", value);
  store().Set("A", "now");
  store().SetLater("B", value);
  store().Delete("B");
  store().SetLater("C", value);
  ASSERT_TRUE(store().Commit());
  // The same counter is used for all three keys, so a request for A or B would raise this number.
  EXPECT_EQ(value->asked, 1);  // C only
  Reopen();
  EXPECT_EQ(store().GetString("A"), "now");
  EXPECT_FALSE(store().Has("B"));
  EXPECT_EQ(store().GetString("C"), "1");

  store().SetLater("D", value);
  store().DeleteAll();
  ASSERT_TRUE(store().Commit());
  Reopen();
  EXPECT_TRUE(store().Keys().empty());
}

TEST_P(LaterValueTest, ATextThatHasNothingToGiveKeepsTheStoredValue) {
  store().Set("Record0", "kept");
  ASSERT_TRUE(store().Commit());
  auto value = std::make_shared<Counter>();
  value->text = std::nullopt;
  store().SetLater("Record0", value);
  // With no text to give, a read falls back to the stored value, and the commit below must not
  // erase it.
  EXPECT_EQ(store().GetString("Record0"), "kept");
  ASSERT_TRUE(store().Commit());
  Reopen();
  EXPECT_EQ(store().GetString("Record0"), "kept");
}

INSTANTIATE_TEST_SUITE_P(Stores, LaterValueTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                           return p.param ? "Sqlite" : "Memory";
                         });

TEST(LaterValueFileTest, ClosingTheStoreWritesTheValuesSetLater) {
  testing_support::TempDir dir;
  auto value = std::make_shared<Counter>();
  {
    auto store = engine::SqliteStore::Open(dir / "save.db");
    store->SetLater("Record0", value);
    // Changed after SetLater and before the scope ends, so finding "closing" in the file proves
    // that the text was asked for at close.
    value->text = "closing";
  }
  EXPECT_EQ(engine::SqliteStore::Open(dir / "save.db")->GetString("Record0"), "closing");
}

}  // namespace
