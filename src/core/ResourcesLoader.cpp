/*
 * Joins folder and name into one resource path, loads the prefab at it and logs the path when
 * nothing is found.
 */
#include "core/ResourcesLoader.h"

namespace Orvane {

std::string ResourcesLoader::PathOf(std::string_view oName, std::string_view folder) {
  // Without this an empty folder would give "/MapView" instead of "MapView".
  if (folder.empty()) return std::string(oName);
  std::string path(folder);
  path += '/';
  path += oName;
  return path;
}

std::shared_ptr<const engine::Prefab> ResourcesLoader::Load(std::string_view oName,
                                                            std::string_view folder) {
  const std::string path = PathOf(oName, folder);
  auto prefab = engine::Resources::LoadPrefab(path);
  if (!prefab) ReportMissing(path);
  return prefab;
}

engine::Node* ResourcesLoader::Load(std::string_view oName, std::string_view folder,
                                    engine::Node* parent, bool worldPosStay) {
  auto prefab = Load(oName, folder);
  // The two-argument Load has already logged the missing path, so nothing more is reported here.
  if (!prefab) return nullptr;
  return engine::Resources::Instantiate(*prefab, parent, worldPosStay);
}

void ResourcesLoader::ReportMissing(const std::string& path) {
  engine::Log::Error("加载失败：" + path);
}

}  // namespace Orvane
