#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine::input {

enum class PointerAction { Down, Move, Up };

// One pointer event in screen coordinates (see Screen).
struct PointerEvent {
  PointerAction action = PointerAction::Move;
  int pointerId = 0;
  Vector2 position{};
};

// A pointer that is pressed, as of the last Drain.
struct Touch {
  int pointerId = 0;
  Vector2 position{};
};

// The process's pointer input: the window layer (or a headless driver) pushes events as they
// happen; the UI event system drains them once per frame in the input phase. Touches() reports
// the pointers that are down after the events drained so far.
class PointerQueue {
 public:
  // At most this many events wait; older ones are dropped first, so a run without a consumer
  // does not grow without bound.
  static constexpr std::size_t kCapacity = 1024;

  static void Push(const PointerEvent& event);
  static void PointerDown(int pointerId, Vector2 screenPoint);
  static void PointerMove(int pointerId, Vector2 screenPoint);
  static void PointerUp(int pointerId, Vector2 screenPoint);
  // The same three in window pixels (origin top-left, y down), as window systems report them.
  static void WindowPointerDown(int pointerId, Vector2 windowPixels);
  static void WindowPointerMove(int pointerId, Vector2 windowPixels);
  static void WindowPointerUp(int pointerId, Vector2 windowPixels);

  // Takes every waiting event, oldest first, and updates Touches(). A Move or Up of a pointer
  // that is not down, and a Down of one that already is, are dropped.
  static std::vector<PointerEvent> Drain();
  static std::size_t Pending();
  static const std::vector<Touch>& Touches();
  // Forgets waiting events and pressed pointers (tests, scene resets).
  static void Clear();
};

}  // namespace engine::input
