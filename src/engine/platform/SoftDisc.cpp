/*
 * Builds a 64 by 64 texture on the first call and returns that same one from then on; the colour
 * is white throughout and only the alpha is shaped.
 */
#include "engine/platform/SoftDisc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::platform {

const std::shared_ptr<const Texture>& SoftDiscTexture() {
  static const std::shared_ptr<const Texture> texture = [] {
    constexpr int n = 64;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(n * n * 4), 255);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        const float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f;
        const float dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Opaque out to 0.65 of the radius, then a straight fade to nothing at the rim: d = 0.825
        // gives 0.5. Corners lie beyond the rim and clamp to 0.
        const float a = std::clamp((1.0f - d) / 0.35f, 0.0f, 1.0f);
        px[static_cast<std::size_t>((y * n + x) * 4 + 3)] = static_cast<std::uint8_t>(a * 255.0f);
      }
    }
    return std::make_shared<const Texture>("Particle", n, n, std::move(px));
  }();
  return texture;
}

}  // namespace engine::platform
