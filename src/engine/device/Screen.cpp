/*
 * Records a requested resolution as a unit: a refused size leaves the earlier width, height and
 * full-screen flag as they were.
 */
#include "engine/device/Screen.h"

#include "engine/core/Log.h"

namespace engine {

void Screen::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Errorf("Screen: refused the resolution {}x{}", width, height);
    return;
  }
  width_ = width;
  height_ = height;
  fullScreen_ = fullScreen;
}

}  // namespace engine
