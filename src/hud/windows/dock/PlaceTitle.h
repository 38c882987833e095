#pragma once

#include <string>

#include "engine/core/Value.h"

namespace engine::ui {
class Image;
}

namespace Orvane {

// The place id a window is opened with: an int, or text that reads as one; 0 otherwise.
int ParsePlaceID(const engine::Value& arg);
// Sets an image's sprite from the atlas (a missing sprite is logged by the loader).
void SetSprite(engine::ui::Image* image, const std::string& sprite);

}  // namespace Orvane
