#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
namespace engine::animation {
class AnimationPlayer;
}

namespace Orvane {

// A manager's model shown in colour and moving, or grey and still while the manager is locked.
class SceneManagerModel : public engine::Component {
 public:
  engine::animation::AnimationPlayer* animator = nullptr;
  // The normal and the grey material of each renderer, in renderer order.
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::vector<std::shared_ptr<engine::Material>> materials_Gray;
  std::vector<engine::MeshRenderer*> meshRenderer;

  void SetDate(bool Islock);
};

}  // namespace Orvane
