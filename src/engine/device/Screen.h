#pragma once

namespace engine {

// The resolution the game asks to render at (its device tier sets it). It is recorded, not
// applied: on the desktop the window keeps the size the player gives it (the tier's full-screen
// request would take the whole desktop), and the drawing surface is input::Screen.
class Screen {
 public:
  static int Width() { return width_; }
  static int Height() { return height_; }
  static bool FullScreen() { return fullScreen_; }
  // Non-positive sizes are refused with one error line.
  static void SetResolution(int width, int height, bool fullScreen);

 private:
  static inline int width_ = 1080;
  static inline int height_ = 1920;
  static inline bool fullScreen_ = false;
};

}  // namespace engine
