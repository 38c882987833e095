/*
 * Queues one pointer event at a time and runs an engine frame after it, so a press and its release
 * fall in separate frames. The pressed flag and position are updated before that frame runs. Click
 * and Drag are built from these single steps.
 */
#include "engine/input/HeadlessPointer.h"

#include <algorithm>

#include "engine/input/PointerQueue.h"
#include "engine/runtime/Engine.h"

namespace engine::input {

void HeadlessPointer::Frame() { engine_.RunFrame(dt_); }

void HeadlessPointer::Press(Vector2 screenPoint) {
  PointerQueue::PointerDown(id_, screenPoint);
  pressed_ = true;
  position_ = screenPoint;
  Frame();
}

void HeadlessPointer::MoveTo(Vector2 screenPoint) {
  PointerQueue::PointerMove(id_, screenPoint);
  position_ = screenPoint;
  Frame();
}

void HeadlessPointer::Release(Vector2 screenPoint) {
  PointerQueue::PointerUp(id_, screenPoint);
  pressed_ = false;
  position_ = screenPoint;
  Frame();
}

void HeadlessPointer::Click(Vector2 screenPoint) {
  Press(screenPoint);
  Release(screenPoint);
}

void HeadlessPointer::Drag(Vector2 from, Vector2 to, int steps) {
  // At least one move keeps the division below defined.
  steps = std::max(steps, 1);
  Press(from);
  // With 5 steps t runs 0.2, 0.4 up to 1, and the whole drag takes 7 frames.
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    MoveTo(Vector2::Lerp(from, to, t));
  }
  Release(to);
}

}  // namespace engine::input
