#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// Controls a whole UI subtree: its alpha multiplies every graphic below; when not interactable
// the buttons below do not react; when it does not block raycasts the graphics below are
// invisible to pointers (events go to what lies under them). Groups nest multiplicatively
// unless ignoreParentGroups.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined effect of the enabled groups on a node and its ancestors.
  static float AlphaAt(const Node& node);
  static bool InteractableAt(const Node& node);
  static bool BlocksRaycastsAt(const Node& node);
};

}  // namespace engine::ui
