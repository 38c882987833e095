/*
 * Converts between RGBA images and PNG files through libpng's simplified API, logging libpng's
 * message when a call fails.
 */
#include "engine/platform/Png.h"

#include <png.h>

#include "engine/core/Log.h"

namespace engine::platform {

bool WritePng(const std::filesystem::path& path, const Image& image) {
  if (image.Empty()) {
    Log::Errorf("cannot write {}: the picture is empty", path.string());
    return false;
  }
  png_image png{};
  // libpng rejects a struct whose version is not set.
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  // The zero stride means tightly packed rows, top row first.
  if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
    Log::Errorf("cannot write {}: {}", path.string(), png.message);
    return false;
  }
  return true;
}

std::optional<Image> ReadPng(const std::filesystem::path& path) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    Log::Errorf("cannot read {}: {}", path.string(), png.message);
    return std::nullopt;
  }
  // Must be set before the size is computed, because PNG_IMAGE_SIZE depends on the format: 3 by 2
  // pixels in RGBA need 3 * 2 * 4 = 24 bytes.
  png.format = PNG_FORMAT_RGBA;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    Log::Errorf("cannot read {}: {}", path.string(), png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

}  // namespace engine::platform
