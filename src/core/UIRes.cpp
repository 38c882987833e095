/*
 * Loads panel prefabs and atlas sprites by prefixing their root folders, with a process-wide map
 * for resident sprites.
 */
#include "core/UIRes.h"

#include "engine/core/Log.h"

namespace Orvane {

std::unordered_map<std::string, std::shared_ptr<const engine::ui::Sprite>>&
UIRes::ResidentSprites() {
  static std::unordered_map<std::string, std::shared_ptr<const engine::ui::Sprite>> sprites;
  return sprites;
}

std::shared_ptr<const engine::Prefab> UIRes::LoadPanelTemplate(std::string_view name) {
  // PathOf adds its own slash, so the root's last one is cut: "UI/" becomes "UI", and "MapView"
  // gives "UI/MapView".
  return ResourcesLoader::Load(name, UIWindowRoot.substr(0, UIWindowRoot.size() - 1));
}

std::shared_ptr<const engine::ui::Sprite> UIRes::LoadSpriteResources(const std::string& name,
                                                                     bool resident) {
  if (resident) {
    auto it = ResidentSprites().find(name);
    if (it != ResidentSprites().end()) return it->second;
  }
  const std::string path = std::string(UIAtlasRoot) + name;
  auto sprite = engine::Resources::Load<engine::ui::Sprite>(path);
  if (!sprite) engine::Log::Error("加载sprite失败：" + path);
  // A failed load is stored as null too, so later resident requests return null without loading or
  // logging again.
  if (resident) ResidentSprites()[name] = sprite;
  return sprite;
}

}  // namespace Orvane
