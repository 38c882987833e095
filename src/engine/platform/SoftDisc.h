#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine::platform {

// A white disc with a soft edge: every particle is drawn with it, in the scene and in canvases.
const std::shared_ptr<const Texture>& SoftDiscTexture();

}  // namespace engine::platform
