#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Node.h"

namespace engine::ui {
namespace {

// Visits the enabled groups from the node upwards until one ignores its parents; stops early
// when fn returns false.
template <typename F>
void ForEachGroup(const Node& node, F&& fn) {
  for (const Node* n = &node; n; n = n->Parent()) {
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
      if (!g->Enabled()) continue;
      if (!fn(*g)) return;
      if (g->ignoreParentGroups) return;
    }
  }
}

}  // namespace

float CanvasGroup::AlphaAt(const Node& node) {
  float a = 1.0f;
  ForEachGroup(node, [&](const CanvasGroup& g) {
    a *= g.alpha;
    return true;
  });
  return a;
}

bool CanvasGroup::InteractableAt(const Node& node) {
  bool ok = true;
  ForEachGroup(node, [&](const CanvasGroup& g) {
    ok = g.interactable;
    return ok;
  });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const Node& node) {
  bool ok = true;
  ForEachGroup(node, [&](const CanvasGroup& g) {
    ok = g.blocksRaycasts;
    return ok;
  });
  return ok;
}

}  // namespace engine::ui
