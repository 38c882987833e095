/*
 * Tests the tutorial queue and the controller around it. NewHandModel keeps requested steps in
 * arrival order and shows only the head; finishing a step records it in FinishID, takes it out of
 * the queue and, if it was the head, shows the next one. NewHandCtr turns this into NewHand
 * events, true for shown and false for finished, and into analytics reports. The finished steps
 * live in the saved records, so each test starts from the fresh store of FeatureTest.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "FeatureFixture.h"
#include "core/EventCenter.h"
#include "data/GameData.h"
#include "data/MasterNewHandData.h"
#include "engine/store/Storage.h"
#include "features/tutorial/NewHandCtr.h"
#include "features/tutorial/NewHandModel.h"
#include "services/Configs.h"

namespace {

using Orvane::EGameEvent;
using Orvane::EventCenter;
using Orvane::GameData;
using Orvane::NewHandCtr;
using Orvane::NewHandModel;
using Orvane::NewHandNObj;

class TutorialModelTest : public features_test::FeatureTest {
 protected:
  NewHandModel& Model() {
    if (!model_) {
      // The true is the channel switch that lets steps show; the callback is attached before a
      // test can call Show.
      model_ = std::make_unique<NewHandModel>(GameData::Instance().MstNewHandData(), true);
      model_->OnShowNewhand = [this](const NewHandNObj& e) { shown_.push_back(e.ID); };
    }
    return *model_;
  }
  std::vector<int> Waiting() {
    std::vector<int> ids;
    for (const NewHandNObj& e : Model().WaittingID()) ids.push_back(e.ID);
    return ids;
  }

  std::unique_ptr<NewHandModel> model_;
  std::vector<int> shown_;
};

TEST_F(TutorialModelTest, RepeatedRequestsQueueAndShowAStepOnce) {
  // Several visitors pay before the first one reaches a park.
  for (int i = 0; i < 5; ++i) Model().Show(1);
  EXPECT_EQ(Waiting(), std::vector<int>{1});
  EXPECT_EQ(shown_, std::vector<int>{1});
  Model().Finish(1);
  Model().Show(2);
  EXPECT_EQ(shown_, (std::vector<int>{1, 2}));
  EXPECT_TRUE(Model().IsCurIDNewHand(1));
  EXPECT_FALSE(Model().IsCurIDNewHand(2));
  // A finished step is never queued again.
  Model().Show(1);
  EXPECT_EQ(Waiting(), std::vector<int>{2});
}

TEST_F(TutorialModelTest, AStepWaitingBehindTheHeadShowsWhenTheHeadIsFinished) {
  // Arrival decides the order, not the step number: 5 stays the head though 4 is smaller.
  Model().Show(5);
  Model().Show(4);
  EXPECT_EQ(shown_, std::vector<int>{5});
  Model().Finish(5);
  EXPECT_EQ(Waiting(), std::vector<int>{4});
  EXPECT_EQ(shown_, (std::vector<int>{5, 4}));
}

TEST_F(TutorialModelTest, AStepFinishedInsideTheQueueLeavesItWithoutDisturbingTheHead) {
  Model().Show(1);
  Model().Show(3);
  Model().Show(5);
  // Removing 3 from the middle leaves 1 at the head, so nothing new shows.
  Model().Finish(3);
  EXPECT_EQ(Waiting(), (std::vector<int>{1, 5}));
  EXPECT_EQ(shown_, std::vector<int>{1});
  Model().Finish(1);
  EXPECT_EQ(shown_, (std::vector<int>{1, 5}));
  // The step finished while it waited never shows.
  Model().Finish(5);
  EXPECT_TRUE(Model().WaittingID().empty());
  EXPECT_EQ(shown_, (std::vector<int>{1, 5}));
}

TEST_F(TutorialModelTest, FinishingWithoutShowingIsRecordedAndCompletesAtTheLastStep) {
  EXPECT_FALSE(Model().IsNewHandCoomplete());
  Model().Finish(2);
  EXPECT_TRUE(Model().IsCurIDNewHand(2));
  // Step 6 completes the tutorial even though steps 1, 3, 4 and 5 were not finished.
  Model().Finish(6);
  EXPECT_TRUE(Model().IsNewHandCoomplete());
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(GameData::Instance().MstNewHandData().FinishID, "{2,6}");
}

TEST_F(TutorialModelTest, WithTheChannelSwitchOffEveryStepIsFinishedAndNothingShows) {
  // With the switch off the constructor itself records all six steps, so each later Show finds its
  // step finished.
  NewHandModel model(GameData::Instance().MstNewHandData(), false);
  model.OnShowNewhand = [this](const NewHandNObj& e) { shown_.push_back(e.ID); };
  EXPECT_EQ(GameData::Instance().MstNewHandData().FinishID, "{1,2,3,4,5,6}");
  for (int step = 1; step <= 6; ++step) model.Show(step);
  EXPECT_TRUE(shown_.empty());
  EXPECT_TRUE(model.IsNewHandCoomplete());
}

class TutorialControllerTest : public features_test::FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    Tracker();
    // Registered after the base SetUp, which clears the listeners, and before Create, so events
    // from the start on are kept.
    token_ = EventCenter::AddListener<int, bool>(
        EGameEvent::NewHand,
        [this](const int& step, const bool& show) { events_.emplace_back(step, show); });
    ctr_.Create({});
  }
  void TearDown() override {
    // Released before the base class clears listeners and records.
    ctr_.Release();
    FeatureTest::TearDown();
  }

  NewHandCtr ctr_;
  engine::Connection token_;
  std::vector<std::pair<int, bool>> events_;
};

TEST_F(TutorialControllerTest, ShowingAndFinishingAreAnnouncedAndReported) {
  ctr_.AddToShow(1);
  ctr_.AddToShow(1);
  ctr_.Finish(1);
  ctr_.AddToShow(2);
  ctr_.Finish(2);
  EXPECT_EQ(events_,
            (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {2, true}, {2, false}}));
  // Showing a step reports nothing; only the two finishes do.
  EXPECT_EQ(Tracker().events,
            (std::vector<std::string>{"NewHandClickAddSpeed1", "NewHandRightSlide"}));
  EXPECT_EQ(GameData::Instance().MstNewHandData().FinishID, "{1,2}");
}

TEST_F(TutorialControllerTest, TheNextWaitingStepIsAnnouncedAfterTheFinishedOne) {
  ctr_.AddToShow(5);
  ctr_.AddToShow(4);
  ctr_.Finish(5);
  // The end of 5 comes before the start of 4, so a listener sees one step at a time.
  EXPECT_EQ(events_, (std::vector<std::pair<int, bool>>{{5, true}, {5, false}, {4, true}}));
}

TEST_F(TutorialControllerTest, AnAlreadyFinishedStepRepeatsOnlyItsEventAndReport) {
  ctr_.Finish(3);
  const std::string text = GameData::Instance().MstNewHandData().FinishID;
  ctr_.Finish(3);
  // The second finish adds no duplicate to the record, but the event and the report go out again.
  EXPECT_EQ(GameData::Instance().MstNewHandData().FinishID, text);
  EXPECT_EQ(events_, (std::vector<std::pair<int, bool>>{{3, false}, {3, false}}));
  EXPECT_EQ(Tracker().events,
            (std::vector<std::string>{"NewHandClickAddSpeed2", "NewHandClickAddSpeed2"}));
  // A step finished before it reaches the head is not announced.
  ctr_.Show(NewHandNObj{3});
  EXPECT_EQ(events_.size(), 2u);
}

TEST_F(TutorialControllerTest, TheChannelSwitchDecidesAtCreation) {
  ctr_.Release();
  // No cached records and an empty store, so that completion can only come from the switch.
  GameData::Reset();
  engine::Storage::Install(std::make_unique<engine::MemoryStore>());
  Orvane::ChannelData channel = Orvane::ChannelData{};
  channel.channel.isNewHand = false;
  channel.channelID.trackers = {};
  Orvane::Configs::Publish(channel);
  NewHandCtr off;
  off.Create({});
  EXPECT_TRUE(off.Model().IsNewHandCoomplete());
  off.AddToShow(1);
  EXPECT_TRUE(events_.empty());
  off.Release();
  // Created again because TearDown releases ctr_.
  ctr_.Create({});
}

}  // namespace
