#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Image.h"

namespace engine::platform {

// Writes an RGBA picture as PNG; false and one error line when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Image& image);
// Reads a PNG as RGBA; nothing and one error line when it is missing or not a PNG.
std::optional<Image> ReadPng(const std::filesystem::path& path);

}  // namespace engine::platform
