#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Image.h"

namespace engine::atlas {

// A small picture painted from vector shapes with anti-aliased edges (coverage from signed
// distances), composited "over" in order. Coordinates are pixels, origin top left, y down.
class IconCanvas {
 public:
  IconCanvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void FillRoundedRect(float x, float y, float w, float h, float radius, Color color);
  void FillCircle(float cx, float cy, float r, Color color);
  void StrokeCircle(float cx, float cy, float r, float thickness, Color color);
  // A convex or concave polygon (even-odd), edges softened by one pixel.
  void FillPolygon(const std::vector<Vector2>& points, Color color);
  void FillStar(float cx, float cy, float outer, float inner, int points, Color color);
  // A thick line with round ends.
  void Line(Vector2 a, Vector2 b, float thickness, Color color);
  // A vertical gradient over the painted alpha of the last shapes: multiplies colours from
  // `top` to `bottom` (adds a soft sheen to buttons).
  void ShadeVertical(Color top, Color bottom);

  Image ToImage() const;

 private:
  template <typename Coverage>
  void Paint(float x0, float y0, float x1, float y1, Color color, Coverage coverage);
  void Blend(int x, int y, Color c, float coverage);

  int width_;
  int height_;
  std::vector<Color> pixels_;  // straight alpha
};

}  // namespace engine::atlas
