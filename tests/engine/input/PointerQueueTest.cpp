/*
 * Tests the path of pointer input from window pixels through the shared queue to the frame that
 * drains it. Events are stored as they come, and Drain is where they are checked against the
 * pointers currently down. Touches then shows what is still held. The headless pointer feeds the
 * same queue and runs the engine, one frame for each step of a gesture.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/HeadlessPointer.h"
#include "engine/input/PointerQueue.h"
#include "engine/input/Screen.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Vector2;
using engine::input::PointerAction;
using engine::input::PointerQueue;
using engine::input::Screen;

class PointerQueueTest : public ::testing::Test {
 protected:
  // Queue and screen size are shared by the process, so each test starts from an empty queue and a
  // known height of 960, which the flip of y depends on.
  void SetUp() override {
    PointerQueue::Clear();
    Screen::SetSize(540, 960);
  }
  void TearDown() override {
    PointerQueue::Clear();
    Screen::SetSize(1080, 1920);
  }
};

TEST_F(PointerQueueTest, WindowPixelsArriveInScreenCoordinatesWithYUp) {
  // Window y counts down from the top and screen y up from the bottom, so 0 becomes 960 - 0 = 960,
  // and 960 becomes 0.
  PointerQueue::WindowPointerDown(0, {10.0f, 0.0f});
  PointerQueue::WindowPointerUp(0, {10.0f, 960.0f});
  const auto events = PointerQueue::Drain();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].position, (Vector2{10.0f, 960.0f}));
  EXPECT_EQ(events[1].position, (Vector2{10.0f, 0.0f}));
  EXPECT_EQ(Screen::ToWindow(events[0].position), (Vector2{10.0f, 0.0f}));
}

TEST_F(PointerQueueTest, DrainKeepsOrderTracksTouchesAndDropsEventsOfPointersNotDown) {
  PointerQueue::PointerMove(0, {1.0f, 1.0f});  // hover: not down
  PointerQueue::PointerDown(0, {5.0f, 5.0f});
  PointerQueue::PointerDown(0, {6.0f, 6.0f});  // already down
  PointerQueue::PointerDown(1, {50.0f, 50.0f});
  PointerQueue::PointerMove(0, {7.0f, 8.0f});
  PointerQueue::PointerUp(1, {51.0f, 51.0f});
  PointerQueue::PointerUp(2, {0.0f, 0.0f});  // never down
  const auto events = PointerQueue::Drain();
  std::vector<PointerAction> actions;
  for (const auto& e : events) actions.push_back(e.action);
  // Four of the seven events survive: the first press of pointer 0, the press of pointer 1, the
  // move of 0 and the release of 1.
  EXPECT_EQ(actions, (std::vector<PointerAction>{PointerAction::Down, PointerAction::Down,
                                                 PointerAction::Move, PointerAction::Up}));
  // Pointer 1 was released, so only 0 is left, at the place of its last accepted move and not at
  // the (6, 6) of the ignored press.
  ASSERT_EQ(PointerQueue::Touches().size(), 1u);
  EXPECT_EQ(PointerQueue::Touches()[0].pointerId, 0);
  EXPECT_EQ(PointerQueue::Touches()[0].position, (Vector2{7.0f, 8.0f}));
  EXPECT_EQ(PointerQueue::Pending(), 0u);
}

TEST_F(PointerQueueTest, AnUndrainedQueueKeepsOnlyTheNewestEvents) {
  // These moves belong to a pointer that is not down, but they still count as pending because such
  // events are only dropped by Drain. They are not merged either, so the ten extra ones push the
  // queue past its limit.
  for (std::size_t i = 0; i < PointerQueue::kCapacity + 10; ++i)
    PointerQueue::PointerMove(0, {static_cast<float>(i), 0.0f});
  EXPECT_EQ(PointerQueue::Pending(), PointerQueue::kCapacity);
}

TEST_F(PointerQueueTest, HeadlessPointerRunsOneFramePerStep) {
  engine::Engine e;
  e.RegisterScene("S", 0, [](engine::Scene&) {});
  e.LoadScene("S");
  engine::input::HeadlessPointer pointer(e, 0.02f);
  std::vector<std::size_t> pendingPerFrame;
  const engine::Connection drain = e.AddFrameHook(engine::FramePhase::Input, [&](float) {
    // Counted before draining, so each entry shows only what arrived since the previous frame.
    pendingPerFrame.push_back(PointerQueue::Pending());
    PointerQueue::Drain();
  });
  pointer.Drag({0.0f, 0.0f}, {100.0f, 0.0f}, 4);
  // Press, four moves, release: one event in each of six frames.
  EXPECT_EQ(pendingPerFrame, (std::vector<std::size_t>(6, 1)));
  EXPECT_FALSE(pointer.IsPressed());
  EXPECT_EQ(pointer.Position(), (Vector2{100.0f, 0.0f}));
}

}  // namespace
