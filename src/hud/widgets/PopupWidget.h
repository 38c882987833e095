#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Button;
class Graphic;
class RectTransform;
}  // namespace engine::ui

namespace Orvane {

// A popup that rises from below over a dimmed background: animated on a high-tier device,
// shown in its final state at once on the others.
class PopupWidget : public engine::Component {
 public:
  static constexpr float kBackgroundAlpha = 0.8f;
  static constexpr float kSeconds = 0.3f;

  engine::ui::TrackedRef<engine::ui::Graphic> bgImage;
  engine::ui::TrackedRef<engine::ui::Button> bgMask;
  engine::ui::TrackedRef<engine::ui::RectTransform> popupCenterRect;
  bool showing = false;

  void Show(float delay);
  void Show() { Show(0.0f); }
  // With the sound "closeView".
  void Hide();
  void Close();

 protected:
  virtual void OnShowComplete() {}
};

}  // namespace Orvane
