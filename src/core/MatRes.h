#pragma once

#include <memory>

#include "engine/render/Material.h"

namespace Orvane {

// The shared materials: gold bricks ("Mat/Gold"), grey UI ("Mat/Gray") and the working look
// ("Mat/WorkingMat"), loaded on first use; nullptr (logged) when one is missing.
class MatRes {
 public:
  static std::shared_ptr<const engine::Material> GoldBrickMaterial();
  static std::shared_ptr<const engine::Material> GrayUIMaterial();
  static std::shared_ptr<const engine::Material> WorkingMaterial();
};

}  // namespace Orvane
