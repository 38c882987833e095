#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Engine;
}

namespace engine::input {

// Drives one pointer in a run without a window: each gesture queues its events and runs the
// frames in which the event system sees them, the way a finger would over several frames.
class HeadlessPointer {
 public:
  HeadlessPointer(Engine& engine, float frameSeconds, int pointerId = 0)
      : engine_(engine), dt_(frameSeconds), id_(pointerId) {}

  // Each runs one frame after queuing its event.
  void Press(Vector2 screenPoint);
  void MoveTo(Vector2 screenPoint);
  void Release(Vector2 screenPoint);
  // Press and release at the same point.
  void Click(Vector2 screenPoint);
  // Press at `from`, `steps` moves (one per frame) evenly towards `to`, release at `to`.
  void Drag(Vector2 from, Vector2 to, int steps = 5);

  bool IsPressed() const { return pressed_; }
  Vector2 Position() const { return position_; }

 private:
  void Frame();

  Engine& engine_;
  float dt_;
  int id_;
  bool pressed_ = false;
  Vector2 position_{};
};

}  // namespace engine::input
