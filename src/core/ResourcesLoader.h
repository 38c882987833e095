#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
class Node;
}

namespace Orvane {

// Loads packaged resources by folder and name; a missing one is logged ("加载失败：" + path).
class ResourcesLoader {
 public:
  // folder + "/" + name, or the name alone when the folder is empty.
  static std::string PathOf(std::string_view oName, std::string_view folder);

  // A template (prefab), or nullptr.
  static std::shared_ptr<const engine::Prefab> Load(std::string_view oName,
                                                    std::string_view folder = {});
  // An asset of another kind (sprites, materials, clips …), or nullptr.
  template <typename T>
  static std::shared_ptr<const T> LoadAsset(std::string_view oName, std::string_view folder = {}) {
    const std::string path = PathOf(oName, folder);
    auto asset = engine::Resources::Load<T>(path);
    if (!asset) ReportMissing(path);
    return asset;
  }
  // Instantiates the template under `parent`; worldPosStay keeps the template's transform as
  // a world transform. nullptr when the template is missing.
  static engine::Node* Load(std::string_view oName, std::string_view folder, engine::Node* parent,
                            bool worldPosStay);

 private:
  static void ReportMissing(const std::string& path);
};

}  // namespace Orvane
