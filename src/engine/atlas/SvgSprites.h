#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine::atlas {

class SpriteAtlas;

// Rasterises an SVG file at its own size times `scale`; nothing and one error line when the
// file is missing or not valid SVG.
std::optional<Image> RasteriseSvg(const std::filesystem::path& file, float scale = 1.0f);

// Adds every .svg below `folder` to the atlas, named by its path relative to the folder without
// the extension ("BoatIcon/1" for BoatIcon/1.svg). A file whose name ends in ".9" before the
// extension ("panel.9.svg" → "panel") is nine-sliced with a quarter of its smaller side as
// borders. Returns how many were added.
int AddSvgFolder(SpriteAtlas& atlas, const std::filesystem::path& folder, float scale = 1.0f);

}  // namespace engine::atlas
