#pragma once

#include <deque>
#include <vector>

#include "engine/input/PointerQueue.h"
#include "engine/math/Vector2.h"

namespace Orvane {

// The bot's finger: gestures become pointer events in the same queue a mouse fills, one frame's
// worth at a time, so the event system sees a press, the moves and the release in separate
// frames as it would from a hand.
class ScreenFinger {
 public:
  // Press in one frame, release in the next.
  void Tap(engine::Vector2 point);
  // Press at `from`, `moves` evenly spaced moves (one per frame) towards `to`, and the
  // release at `to` in the frame of the last move, so that the release carries that frame's
  // movement (a flick).
  void Swipe(engine::Vector2 from, engine::Vector2 to, int moves = 4);

  bool Busy() const { return !frames_.empty(); }
  // Queues the next frame's events; call once per frame after the frame ran.
  void Step();

  long long Taps() const { return taps_; }
  long long Swipes() const { return swipes_; }

 private:
  using Frame = std::vector<engine::input::PointerEvent>;
  std::deque<Frame> frames_;
  long long taps_ = 0;
  long long swipes_ = 0;
};

}  // namespace Orvane
