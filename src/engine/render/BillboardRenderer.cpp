/*
 * Enters billboard and ribbon renderers into the registry of their own type while they are
 * enabled, so the two kinds are listed separately.
 */
#include "engine/render/BillboardRenderer.h"

#include "engine/scene/ComponentRegistry.h"

namespace engine {

void BillboardRenderer::OnEnable() { ComponentRegistry<BillboardRenderer>::Add(this); }
void BillboardRenderer::OnDisable() { ComponentRegistry<BillboardRenderer>::Remove(this); }

void RibbonRenderer::OnEnable() { ComponentRegistry<RibbonRenderer>::Add(this); }
void RibbonRenderer::OnDisable() { ComponentRegistry<RibbonRenderer>::Remove(this); }

}  // namespace engine
