/*
 * Runs a StoreCommitter on an Engine and checks in which frames, pauses and quits it commits or
 * backs up the store installed in Storage. The fixture installs a MemoryStore and keeps a raw
 * pointer to read its counts. Tests that need other behaviour install their own store on top and
 * put the fixture's back at the end.
 */
#include "engine/store/StoreCommitter.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"
#include "engine/time/Time.h"

namespace {

using engine::Engine;
using engine::MemoryStore;
using engine::Storage;

class StoreCommitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = std::make_unique<MemoryStore>();
    store_ = store.get();
    // The raw pointer is taken before this move gives the store away. Install hands back the store
    // it replaces, which TearDown needs.
    previous_ = Storage::Install(std::move(store));
    engine_.RegisterScene("Test", 0, [](engine::Scene&) {});
    engine_.LoadScene(0);
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.0f);
    Storage::Install(std::move(previous_));
  }

  // Tests pass 0.25 s, which a float holds exactly, so four frames make exactly one second and
  // interval edges are hit without rounding.
  void Frames(int count, float seconds) {
    for (int i = 0; i < count; ++i) engine_.RunFrame(seconds);
  }

  Engine engine_;
  MemoryStore* store_ = nullptr;
  std::unique_ptr<engine::KeyValueStore> previous_;
};

TEST_F(StoreCommitterTest, CommitsPendingChangesOnceASecondOfRealTime) {
  engine::StoreCommitter committer(engine_);
  engine::Time::SetTimeScale(0.0f);  // a paused game clock does not hold saving back
  store_->Set("a", "1");
  Frames(3, 0.25f);
  EXPECT_EQ(store_->CommitCount(), 0u);
  Frames(1, 0.25f);
  EXPECT_EQ(store_->CommitCount(), 1u);
  EXPECT_EQ(store_->PendingCount(), 0u);

  Frames(8, 0.25f);  // nothing pending: nothing to commit
  EXPECT_EQ(store_->CommitCount(), 1u);

  store_->Set("b", "2");
  Frames(4, 0.25f);
  EXPECT_EQ(store_->CommitCount(), 2u);
}

TEST_F(StoreCommitterTest, CommitsWhenTheApplicationPausesOrQuits) {
  engine::StoreCommitter committer(engine_);
  engine_.NotifyPause(true);
  EXPECT_EQ(store_->CommitCount(), 0u);

  store_->Set("a", "1");
  // Coming back from a pause must not commit, even with a change pending; going into one does.
  engine_.NotifyPause(false);
  EXPECT_EQ(store_->CommitCount(), 0u);
  engine_.NotifyPause(true);
  EXPECT_EQ(store_->CommitCount(), 1u);

  store_->Set("b", "2");
  engine_.NotifyQuit();
  EXPECT_EQ(store_->CommitCount(), 2u);
}

// Keeps its changes on the first commits it is asked for, as a store whose file is locked.
class LockedStore : public MemoryStore {
 public:
  explicit LockedStore(int refusals) : refusals_(refusals) {}
  bool Commit() override {
    ++attempts_;
    // With 2 refusals, the first two calls see 2 and 1 and return false; the third sees 0 and
    // reaches the real commit.
    if (refusals_-- > 0) return false;
    return MemoryStore::Commit();
  }
  int Attempts() const { return attempts_; }

 private:
  int refusals_;
  int attempts_ = 0;
};

TEST_F(StoreCommitterTest, RetriesAKeptChangeOnTheNextFrame) {
  auto locked = std::make_unique<LockedStore>(2);
  LockedStore* store = locked.get();
  auto mine = Storage::Install(std::move(locked));
  engine::StoreCommitter committer(engine_);
  store->Set("a", "1");
  // The attempts at 1.0 s and 1.25 s are refused; the third, at 1.5 s, goes through.
  Frames(4, 0.25f);
  EXPECT_EQ(store->Attempts(), 1);
  Frames(1, 0.25f);
  EXPECT_EQ(store->Attempts(), 2);
  Frames(1, 0.25f);
  EXPECT_EQ(store->Attempts(), 3);
  EXPECT_EQ(store->PendingCount(), 0u);
  Frames(3, 0.25f);  // back to once a second
  EXPECT_EQ(store->Attempts(), 3);
  Storage::Install(std::move(mine));
}

// Counts the backups it is asked for and what was pending at each.
class BackedUpStore : public MemoryStore {
 public:
  bool TakeBackup() override {
    pendingAtBackup_.push_back(PendingCount());
    return true;
  }
  const std::vector<std::size_t>& Backups() const { return pendingAtBackup_; }

 private:
  std::vector<std::size_t> pendingAtBackup_;
};

TEST_F(StoreCommitterTest, TakesABackupOfCommittedStateEveryIntervalOfPlay) {
  auto backed = std::make_unique<BackedUpStore>();
  BackedUpStore* store = backed.get();
  auto mine = Storage::Install(std::move(backed));
  engine::StoreCommitter committer(engine_, 1.0f, 10.0f);
  store->Set("a", "1");
  Frames(39, 0.25f);
  EXPECT_TRUE(store->Backups().empty());
  // Set at 9.75 s, so the next frame has to both commit it and take the 10 s backup, which shows
  // their order.
  store->Set("b", "2");
  Frames(1, 0.25f);
  ASSERT_EQ(store->Backups().size(), 1u);
  EXPECT_EQ(store->Backups()[0], 0u) << "the change is committed before the backup";
  Frames(40, 0.25f);
  EXPECT_EQ(store->Backups().size(), 2u);
  Storage::Install(std::move(mine));
}

TEST_F(StoreCommitterTest, StopsCommittingOnceGone) {
  { engine::StoreCommitter committer(engine_); }
  // Two seconds of frames, a pause and a quit follow, each of which commits a pending change while
  // a committer lives.
  store_->Set("a", "1");
  Frames(8, 0.25f);
  engine_.NotifyPause(true);
  engine_.NotifyQuit();
  EXPECT_EQ(store_->CommitCount(), 0u);
}

}  // namespace
