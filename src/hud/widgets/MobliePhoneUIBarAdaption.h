#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class RectTransform;
}

namespace Orvane {

// Moves a bar clear of a phone's notch or rounded corner by AdaptPixel; a top bar's background
// (bgRect) is stretched back up to the screen's edge.
class MobliePhoneUIBarAdaption : public engine::Component {
 public:
  enum class BarType { none = 0, top = 1, bottom = 2 };

  engine::ui::TrackedRef<engine::ui::RectTransform> bgRect;
  BarType Bar = BarType::none;
  float AdaptPixel = 0.0f;

  void Awake() override;
};

}  // namespace Orvane
