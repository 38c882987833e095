#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An RGBA8 picture, rows top to bottom.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  const std::uint8_t* Pixel(int x, int y) const {
    return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)) *
                 4];
  }
};

struct ImageDifference {
  bool sameSize = false;
  int maxChannelDifference = 0;
  double meanChannelDifference = 0.0;
  // Share of pixels (0..1) where some channel differs by more than the tolerance.
  double differingShare = 0.0;
};

// Compares two pictures channel by channel; a pixel differs when any of its channels differ by
// more than `tolerance` (0..255). Pictures of different sizes compare as entirely different.
ImageDifference CompareImages(const Image& a, const Image& b, int tolerance);

}  // namespace engine
