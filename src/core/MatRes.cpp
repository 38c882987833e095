/*
 * Hands out shared materials, each loaded once by its function-local static. The result of that
 * first load is kept for the life of the process, even a nullptr, so a later call does not try
 * again.
 */
#include "core/MatRes.h"

#include "core/ResourcesLoader.h"

namespace Orvane {

std::shared_ptr<const engine::Material> MatRes::GoldBrickMaterial() {
  static const auto material = ResourcesLoader::LoadAsset<engine::Material>("Gold", "Mat");
  return material;
}

std::shared_ptr<const engine::Material> MatRes::GrayUIMaterial() {
  static const auto material = ResourcesLoader::LoadAsset<engine::Material>("Gray", "Mat");
  return material;
}

std::shared_ptr<const engine::Material> MatRes::WorkingMaterial() {
  static const auto material = ResourcesLoader::LoadAsset<engine::Material>("WorkingMat", "Mat");
  return material;
}

}  // namespace Orvane
