#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Visits the enabled groups from the node upwards until one ignores its parents; stops early
// when fn returns false. A UI node's groups come from its rectangle's list of parts (every
// button asks each frame, up the whole tree); a node without a rectangle looks them up.
template <typename F>
void ForEachGroup(const Node& node, F&& fn) {
  std::vector<CanvasGroup*> found;
  for (const Node* n = &node; n; n = n->Parent()) {
    const std::vector<CanvasGroup*>* groups = nullptr;
    if (RectTransform* rt = RectTransform::Find(*n)) {
      groups = &rt->Parts().groups;
    } else {
      found = n->GetComponents<CanvasGroup>();
      groups = &found;
    }
    for (CanvasGroup* g : *groups) {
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
