/*
 * Stores each gesture as a queue of per-frame event lists, which Step hands to the engine one list
 * at a time.
 */
#include "autoplay/ui/ScreenFinger.h"

namespace Orvane {

namespace {

using engine::input::PointerAction;
using engine::input::PointerEvent;

PointerEvent Event(PointerAction action, engine::Vector2 at) { return {action, 0, at}; }

}  // namespace

void ScreenFinger::Tap(engine::Vector2 point) {
  frames_.push_back({Event(PointerAction::Down, point)});
  frames_.push_back({Event(PointerAction::Up, point)});
  ++taps_;
}

// With 4 moves the points lie at 0.25, 0.5, 0.75 and 1 of the way, and the swipe takes five steps.
void ScreenFinger::Swipe(engine::Vector2 from, engine::Vector2 to, int moves) {
  // At least one move is needed, since the release is attached to the last.
  if (moves < 1) moves = 1;
  frames_.push_back({Event(PointerAction::Down, from)});
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    Frame frame{Event(PointerAction::Move, from + (to - from) * t)};
    if (i == moves) frame.push_back(Event(PointerAction::Up, to));
    frames_.push_back(std::move(frame));
  }
  ++swipes_;
}

void ScreenFinger::Step() {
  if (frames_.empty()) return;
  for (const PointerEvent& event : frames_.front()) engine::input::PointerQueue::Push(event);
  frames_.pop_front();
}

}  // namespace Orvane
