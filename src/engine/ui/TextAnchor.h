#pragma once

#include "engine/math/Vector2.h"

namespace engine::ui {

// Where content sits inside a box: text inside its rectangle, children inside a layout group.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The anchor as fractions of the box: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vector2 AnchorFraction(TextAnchor a) {
  const int i = static_cast<int>(a);
  const int column = i % 3;
  const int row = i / 3;
  return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

}  // namespace engine::ui
