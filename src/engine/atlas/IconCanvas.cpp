/*
 * Paints shapes into a float colour buffer and converts it to 8-bit RGBA at the end. Each shape
 * hands Paint a bounding box and a function giving coverage at a point; Paint evaluates it at
 * pixel centres and Blend composites the result. Coverage is 0.5 minus the signed distance to the
 * outline, clamped to 0..1, which makes edges one pixel soft. Call order matters: later shapes
 * cover earlier ones, and ShadeVertical tints only what is already painted.
 */
#include "engine/atlas/IconCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::atlas {

namespace {

float Saturate(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Negative inside, positive outside. By symmetry one corner is enough: the point is measured
// against the box shrunk by `r`, then `r` is taken off. For a 10 x 10 box with r = 2, a point 5
// right of the centre gives q = (2, -3) and distance 0, on the edge.
float RoundedRectDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
  const float qx = std::fabs(px - cx) - (hw - r);
  const float qy = std::fabs(py - cy) - (hh - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a, ap = p - a;
  const float len2 = ab.SqrMagnitude();
  // Clamping the projection to the segment makes points beyond an end measure to that end, which
  // rounds the ends of lines. A zero-length segment acts as the point `a`.
  const float t = len2 > 0.0f ? Saturate((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0f;
  return (ap - ab * t).Magnitude();
}

}  // namespace

IconCanvas::IconCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color::clear()) {}

// Does no bounds check: `x` and `y` must lie on the canvas, which Paint's clipping ensures.
// Colours are weighted by alpha and divided by the new alpha, as storage is not premultiplied:
// white at 0.5 over black at 0.5 gives alpha 0.75 and grey 0.67.
void IconCanvas::Blend(int x, int y, Color c, float coverage) {
  const float a = c.a * coverage;
  if (a <= 0.0f) return;
  Color& d = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x)];
  const float outA = a + d.a * (1.0f - a);
  if (outA <= 0.0f) return;
  d.r = (c.r * a + d.r * d.a * (1.0f - a)) / outA;
  d.g = (c.g * a + d.g * d.a * (1.0f - a)) / outA;
  d.b = (c.b * a + d.b * d.a * (1.0f - a)) / outA;
  d.a = outA;
}

template <typename Coverage>
void IconCanvas::Paint(float x0, float y0, float x1, float y1, Color color, Coverage coverage) {
  // The extra pixel on each side leaves room for the soft edge outside the shape. A box wholly off
  // the canvas yields an empty range.
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x)
      Blend(x, y, color, coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

void IconCanvas::FillRoundedRect(float x, float y, float w, float h, float radius, Color color) {
  // A larger radius would make the corners overlap; 20 x 10 with radius 8 is drawn with 5, a pill
  // shape.
  const float r = std::min({radius, w * 0.5f, h * 0.5f});
  const float cx = x + w * 0.5f, cy = y + h * 0.5f;
  Paint(x, y, x + w, y + h, color, [&](float px, float py) {
    return Saturate(0.5f - RoundedRectDistance(px, py, cx, cy, w * 0.5f, h * 0.5f, r));
  });
}

void IconCanvas::FillCircle(float cx, float cy, float r, Color color) {
  Paint(cx - r, cy - r, cx + r, cy + r, color,
        [&](float px, float py) { return Saturate(0.5f - (std::hypot(px - cx, py - cy) - r)); });
}

void IconCanvas::StrokeCircle(float cx, float cy, float r, float thickness, Color color) {
  const float o = r + thickness * 0.5f;
  Paint(cx - o, cy - o, cx + o, cy + o, color, [&](float px, float py) {
    // Measured from the circle of radius `r`, so the stroke lies half inside and half outside it:
    // r = 10 with thickness 2 covers 9 to 11.
    return Saturate(0.5f - (std::fabs(std::hypot(px - cx, py - cy) - r) - thickness * 0.5f));
  });
}

void IconCanvas::FillPolygon(const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3) return;
  float x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
  for (const auto& p : points) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  Paint(x0, y0, x1, y1, color, [&](float px, float py) {
    bool inside = false;
    float best = 1e9f;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2 a = points[i], b = points[j];
      // Each edge crossed to the right of the point flips `inside`. The first test skips
      // horizontal edges, so the division is never by zero, and counts a corner shared by two
      // edges consistently.
      if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
        inside = !inside;
      best = std::min(best, SegmentDistance({px, py}, a, b));
    }
    const float signedDistance = inside ? -best : best;
    return Saturate(0.5f - signedDistance);
  });
}

void IconCanvas::FillStar(float cx, float cy, float outer, float inner, int points, Color color) {
  std::vector<Vector2> poly;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at the top, since y points down, and alternates outer and inner corners; 5 points
    // give 10 corners 36 degrees apart.
    const float a = Mathf::PI * static_cast<float>(i) / static_cast<float>(points) - Mathf::PI / 2;
    const float r = i % 2 == 0 ? outer : inner;
    poly.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
  }
  FillPolygon(poly, color);
}

void IconCanvas::Line(Vector2 a, Vector2 b, float thickness, Color color) {
  const float h = thickness * 0.5f;
  Paint(std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h,
        std::max(a.y, b.y) + h, color, [&](float px, float py) {
          return Saturate(0.5f - (SegmentDistance({px, py}, a, b) - h));
        });
}

void IconCanvas::ShadeVertical(Color top, Color bottom) {
  for (int y = 0; y < height_; ++y) {
    // The last row reaches `bottom` exactly; a canvas one row high divides by 1 and takes `top`.
    // Alpha is left as painted.
    const Color k = Color::Lerp(
        top, bottom, static_cast<float>(y) / static_cast<float>(height_ - 1 > 0 ? height_ - 1 : 1));
    for (int x = 0; x < width_; ++x) {
      Color& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                         static_cast<std::size_t>(x)];
      p.r *= k.r;
      p.g *= k.g;
      p.b *= k.b;
    }
  }
}

Image IconCanvas::ToImage() const {
  Image img;
  img.width = width_;
  img.height = height_;
  img.rgba.resize(pixels_.size() * 4);
  for (std::size_t i = 0; i < pixels_.size(); ++i) {
    const Color& c = pixels_[i];
    // Clamped before the cast so that it fits a byte; adding 0.5 rounds to nearest, so 0.5 becomes
    // 128.
    img.rgba[i * 4 + 0] = static_cast<std::uint8_t>(Saturate(c.r) * 255.0f + 0.5f);
    img.rgba[i * 4 + 1] = static_cast<std::uint8_t>(Saturate(c.g) * 255.0f + 0.5f);
    img.rgba[i * 4 + 2] = static_cast<std::uint8_t>(Saturate(c.b) * 255.0f + 0.5f);
    img.rgba[i * 4 + 3] = static_cast<std::uint8_t>(Saturate(c.a) * 255.0f + 0.5f);
  }
  return img;
}

}  // namespace engine::atlas
