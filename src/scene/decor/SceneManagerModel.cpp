/*
 * Gives each renderer the grey or normal material at its own index and stops or runs the animator;
 * a missing entry leaves that renderer unchanged.
 */
#include "scene/decor/SceneManagerModel.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/MeshRenderer.h"

namespace Orvane {

void SceneManagerModel::SetDate(bool Islock) {
  if (animator) animator->SetEnabled(!Islock);
  const auto& use = Islock ? materials_Gray : materials;
  for (std::size_t i = 0; i < meshRenderer.size(); ++i) {
    if (meshRenderer[i] && i < use.size() && use[i]) meshRenderer[i]->SetMaterial(use[i]);
  }
}

}  // namespace Orvane
