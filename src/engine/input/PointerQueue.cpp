/*
 * Keeps one process-wide queue of pointer events and the list of pressed pointers. Pushing only
 * appends; Drain later replays the events in order against the touch list and returns those that
 * fit. Window positions are converted when pushed, so a later change of screen size does not move
 * them. Nothing here locks, so callers must not push and drain at the same time.
 */
#include "engine/input/PointerQueue.h"

#include <algorithm>
#include <deque>

#include "engine/input/Screen.h"

namespace engine::input {
namespace {

struct State {
  std::deque<PointerEvent> pending;
  std::vector<Touch> touches;
};

// The static is built on first use, so it is ready whichever caller comes first.
State& S() {
  static State s;
  return s;
}

std::vector<Touch>::iterator FindTouch(int pointerId) {
  auto& t = S().touches;
  return std::find_if(t.begin(), t.end(), [&](const Touch& x) { return x.pointerId == pointerId; });
}

}  // namespace

void PointerQueue::Push(const PointerEvent& event) {
  auto& q = S().pending;
  // If this drops a Down, Drain also discards the Move and Up that followed it, since that pointer
  // never became pressed.
  if (q.size() >= kCapacity) q.pop_front();
  q.push_back(event);
}

void PointerQueue::PointerDown(int pointerId, Vector2 screenPoint) {
  Push({PointerAction::Down, pointerId, screenPoint});
}
void PointerQueue::PointerMove(int pointerId, Vector2 screenPoint) {
  Push({PointerAction::Move, pointerId, screenPoint});
}
void PointerQueue::PointerUp(int pointerId, Vector2 screenPoint) {
  Push({PointerAction::Up, pointerId, screenPoint});
}
void PointerQueue::WindowPointerDown(int pointerId, Vector2 windowPixels) {
  PointerDown(pointerId, Screen::FromWindow(windowPixels));
}
void PointerQueue::WindowPointerMove(int pointerId, Vector2 windowPixels) {
  PointerMove(pointerId, Screen::FromWindow(windowPixels));
}
void PointerQueue::WindowPointerUp(int pointerId, Vector2 windowPixels) {
  PointerUp(pointerId, Screen::FromWindow(windowPixels));
}

std::vector<PointerEvent> PointerQueue::Drain() {
  auto& s = S();
  std::vector<PointerEvent> out;
  out.reserve(s.pending.size());
  for (const PointerEvent& e : s.pending) {
    // Looked up again for each event, because the push_back and erase below invalidate iterators.
    auto touch = FindTouch(e.pointerId);
    const bool down = touch != s.touches.end();
    switch (e.action) {
      case PointerAction::Down:
        // `continue` moves on to the next event and skips the push to `out`; `break` only leaves
        // the switch.
        if (down) continue;
        s.touches.push_back({e.pointerId, e.position});
        break;
      case PointerAction::Move:
        if (!down) continue;
        touch->position = e.position;
        break;
      case PointerAction::Up:
        if (!down) continue;
        s.touches.erase(touch);
        break;
    }
    out.push_back(e);
  }
  s.pending.clear();
  return out;
}

std::size_t PointerQueue::Pending() { return S().pending.size(); }

// The reference is to the live list, so a later Drain or Clear changes what the caller sees.
const std::vector<Touch>& PointerQueue::Touches() { return S().touches; }

void PointerQueue::Clear() {
  S().pending.clear();
  S().touches.clear();
}

}  // namespace engine::input
