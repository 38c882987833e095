#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class RectTransform;
}

namespace Orvane {

// Measures the top bar once at start, for the layouts that sit below it
// (TopBarAdapt::TopbarTotalHeigth).
class SetTopBarHeight : public engine::Component {
 public:
  engine::ui::TrackedRef<engine::ui::RectTransform> rectTransform;

  void Start() override;
};

}  // namespace Orvane
