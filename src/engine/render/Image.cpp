/*
 * Measures how far two pictures differ in one pass over the pixels, gathering the largest, the
 * mean and the share of differences.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

ImageDifference CompareImages(const Image& a, const Image& b, int tolerance) {
  ImageDifference d;
  if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) {
    d.maxChannelDifference = 255;
    d.meanChannelDifference = 255.0;
    d.differingShare = 1.0;
    return d;
  }
  d.sameSize = true;
  const std::size_t pixels = a.rgba.size() / 4;
  // Two empty pictures count as equal, and the means below would divide by zero.
  if (pixels == 0) return d;
  std::uint64_t sum = 0;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < pixels; ++i) {
    int worst = 0;
    for (std::size_t c = 0; c < 4; ++c) {
      const int diff = std::abs(int{a.rgba[i * 4 + c]} - int{b.rgba[i * 4 + c]});
      worst = std::max(worst, diff);
      sum += static_cast<std::uint64_t>(diff);
    }
    d.maxChannelDifference = std::max(d.maxChannelDifference, worst);
    // A pixel counts once, by its worst channel: differences of 8, 0, 0, 0 at tolerance 8 do not
    // count, but still raise the mean.
    if (worst > tolerance) ++differing;
  }
  d.meanChannelDifference = static_cast<double>(sum) / static_cast<double>(pixels * 4);
  d.differingShare = static_cast<double>(differing) / static_cast<double>(pixels);
  return d;
}

}  // namespace engine
