/*
 * Gives each texture its own process-wide number and throws unless the pixel data holds four bytes
 * per pixel, so a 2 by 3 image needs exactly 24.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <stdexcept>

namespace engine {

Texture::Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {
  static std::atomic<std::uint64_t> next{1};
  id_ = next++;
  if (width_ < 0 || height_ < 0 ||
      rgba_.size() != static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4)
    throw std::invalid_argument("Texture " + name_ + ": pixel data does not match its size");
}

}  // namespace engine
