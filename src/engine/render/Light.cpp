/*
 * Keeps enabled lights in a registry and takes the one enabled earliest as main; disabling it
 * hands the role to the next.
 */
#include "engine/render/Light.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

Light* Light::Main() {
  const auto& all = ComponentRegistry<Light>::All();
  return all.empty() ? nullptr : all.front();
}

Vector3 Light::Direction() const { return node().Forward(); }

void Light::OnEnable() { ComponentRegistry<Light>::Add(this); }
void Light::OnDisable() { ComponentRegistry<Light>::Remove(this); }

}  // namespace engine
