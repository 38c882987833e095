#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// A picture in a texture atlas. Atlas loaders register sprites as resources under "Atlas/"
// + name; images refer to them.
struct Sprite {
  std::string name;
  // The atlas page the picture is on, and its place there in pixels.
  std::string texture;
  Rect rect{0.0f, 0.0f, 100.0f, 100.0f};
  // Nine-slice borders in pixels: left, bottom, right, top.
  float borderLeft = 0.0f;
  float borderBottom = 0.0f;
  float borderRight = 0.0f;
  float borderTop = 0.0f;

  Vector2 Size() const { return rect.Size(); }
};

}  // namespace engine::ui
