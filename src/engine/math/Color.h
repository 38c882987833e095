/*
 * Holds a colour as four floats, with construction from hex, multiplication by component and
 * blending. Components are not clamped on construction or multiplication, so keeping them in range
 * is up to the caller.
 */
#pragma once

#include <cstdint>

namespace engine {

// Linear RGBA colour with components in [0, 1].
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // 0xRRGGBB or, with alpha, 0xRRGGBBAA through FromRgba.
  static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1.0f) {
    // Only the low 24 bits count: 0xFF8000 gives r = 1, g = 128 / 255 (about 0.502) and b = 0.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            alpha};
  }
  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // Exact float comparison, so colours that differ only by rounding are unequal.
  constexpr bool operator==(const Color&) const = default;
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  static constexpr Color Lerp(Color x, Color y, float t) {
    // Limits t so the blend stays between x and y.
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
};

}  // namespace engine
