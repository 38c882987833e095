#pragma once

namespace engine {

// The resolution the game renders at. The game sets it; the window layer applies it.
// Headless it is plain state, starting at the portrait reference size.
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
