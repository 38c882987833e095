#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/ResourcesLoader.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Orvane {

// Loading of panel templates, widgets and atlas sprites.
class UIRes {
 public:
  static constexpr std::string_view UIWindowRoot = "UI/";
  static constexpr std::string_view UIWidgetRoot = "UI/Widgets/";
  static constexpr std::string_view UIAtlasRoot = "Atlas/";

  // The panel template "UI/" + name, or nullptr (logged).
  static std::shared_ptr<const engine::Prefab> LoadPanelTemplate(std::string_view name);

  // The atlas sprite "Atlas/" + name, or nullptr ("加载sprite失败：Atlas/" + name). With
  // resident, a sprite is kept for the whole process and loaded only once.
  static std::shared_ptr<const engine::ui::Sprite> LoadSpriteResources(const std::string& name,
                                                                       bool resident = false);

  // Instantiates the widget "UI/Widgets/" + name under parent, keeping its rectangle offsets
  // and with scale 1; its component T, or nullptr when the widget is missing.
  template <typename T>
  static T* AddChild(engine::Node* parent, std::string_view name) {
    engine::Node* widget = ResourcesLoader::Load(name, WidgetFolder(), parent, false);
    if (!widget) return nullptr;
    widget->SetLocalScale(engine::Vector3::one());
    return ComponentOf<T>(*widget);
  }
  // Puts obj under parent with scale 1 at anchored position (0, 0); its component T.
  template <typename T>
  static T* AddChild(engine::Node* parent, engine::Node* obj) {
    if (!obj) return nullptr;
    obj->SetParent(parent, false);
    obj->SetLocalScale(engine::Vector3::one());
    engine::ui::RectTransform::Of(*obj)->SetAnchoredPosition({0.0f, 0.0f});
    return ComponentOf<T>(*obj);
  }

  // Forgets the kept sprites (tests).
  static void ClearResidentSprites() { ResidentSprites().clear(); }

 private:
  static std::string_view WidgetFolder() { return UIWidgetRoot.substr(0, UIWidgetRoot.size() - 1); }
  template <typename T>
  static T* ComponentOf(engine::Node& node) {
    if constexpr (std::is_same_v<T, engine::Node>) {
      return &node;
    } else {
      return node.GetComponent<T>();
    }
  }
  static std::unordered_map<std::string, std::shared_ptr<const engine::ui::Sprite>>&
  ResidentSprites();
};

}  // namespace Orvane
