#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Orvane {

// A button that grows a little while pressed; optionally it also plays the button tap effect
// at its position (EGameEvent::BtnClickEffectPlay).
class ButtonClickScaleEffect : public engine::Component,
                               public engine::ui::IPointerDownHandler,
                               public engine::ui::IPointerUpHandler {
 public:
  static constexpr float kPressedScale = 1.04f;
  static constexpr float kSeconds = 0.04f;

  bool IsNeedClickEffect = false;

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
};

}  // namespace Orvane
