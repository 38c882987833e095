#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An RGBA8 image in CPU memory, rows top to bottom. Renderers upload it on first use and key
// their copy by Id(); a texture's pixels do not change after it is shared.
class Texture {
 public:
  Texture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);

  const std::string& Name() const { return name_; }
  std::uint64_t Id() const { return id_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return rgba_; }

 private:
  std::string name_;
  std::uint64_t id_;
  int width_;
  int height_;
  std::vector<std::uint8_t> rgba_;
};

}  // namespace engine
