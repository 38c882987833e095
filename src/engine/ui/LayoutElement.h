#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// Overrides how a layout group sizes this child: preferred sizes (negative: not set, the
// content's own preferred size counts) and ignoreLayout (the group leaves the child alone).
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float preferredWidth = -1.0f;
  float preferredHeight = -1.0f;
};

}  // namespace engine::ui
