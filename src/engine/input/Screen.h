#pragma once

#include "engine/math/Vector2.h"

namespace engine::input {

// The size of the drawing surface in pixels. The window layer keeps it current; headless runs
// set it once. Screen coordinates have their origin at the bottom-left corner with y up.
class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static Vector2 Size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  // Sizes below one pixel are raised to one, so scale computations never divide by zero.
  static void SetSize(int width, int height);

  // Window pixels (origin top-left, y down) to screen coordinates, and back.
  static Vector2 FromWindow(Vector2 windowPixels);
  static Vector2 ToWindow(Vector2 screenPoint);

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
};

}  // namespace engine::input
