/*
 * Keeps the renderer in ComponentRegistry while it is enabled, and raises visibilityChanged only
 * when the flag really flips, so repeated values stay silent.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void MeshRenderer::OnEnable() { ComponentRegistry<MeshRenderer>::Add(this); }

void MeshRenderer::OnDisable() {
  ComponentRegistry<MeshRenderer>::Remove(this);
  SetVisibleFromFrame(false);
}

void MeshRenderer::SetVisibleFromFrame(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  visibilityChanged(visible);
}

}  // namespace engine
