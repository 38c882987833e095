#include "scene/effects/PooledEffect.h"

#include "engine/scene/Node.h"

namespace Orvane {

void PooledEffect::OnDisable() {
  // Only its own switch-off returns it: a parent going inactive or the scene closing does not.
  const engine::Node& n = node();
  if (n.ActiveSelf() || !n.IsLive() || n.IsDestroyPending() || ObjName().empty()) return;
  DestroyObj();
}

}  // namespace Orvane
