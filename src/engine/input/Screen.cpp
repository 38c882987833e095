/*
 * Holds the surface size and flips y by the current height: at height 1920, window y 100 becomes
 * screen y 1820, and back.
 */
#include "engine/input/Screen.h"

#include <algorithm>

namespace engine::input {

void Screen::SetSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

Vector2 Screen::FromWindow(Vector2 windowPixels) {
  return {windowPixels.x, static_cast<float>(height_) - windowPixels.y};
}

Vector2 Screen::ToWindow(Vector2 screenPoint) {
  return {screenPoint.x, static_cast<float>(height_) - screenPoint.y};
}

}  // namespace engine::input
