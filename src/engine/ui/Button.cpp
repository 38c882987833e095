/*
 * Keeps a button's press state and tint in step with its flag and the canvas groups above. Changes
 * from the pointer handlers, SetInteractable and OnEnable are followed by ApplyTint, which reads
 * the current state and sends one colour to the target graphic; clicks go out through onClick.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine::ui {

void Button::SetInteractable(bool value) {
  interactable_ = value;
  // Drops a held press, so turning the button back on shows normalColor and not pressedColor.
  if (!value) pressed_ = false;
  ApplyTint();
}

bool Button::IsInteractable() const { return interactable_ && CanvasGroup::InteractableAt(node()); }

Graphic* Button::TargetGraphic() const {
  if (!target_) target_ = GetComponent<Graphic>();
  return target_.Get();
}

void Button::OnPointerDown(PointerEventData& /*data*/) {
  if (!IsInteractable()) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(PointerEventData& /*data*/) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
  pressed_ = false;
  // Takes the button's tint off the graphic, which can stay visible while the button is disabled.
  if (Graphic* g = TargetGraphic(); g && transition == Transition::ColorTint)
    g->SetTintColor(Color::white());
}

// Canvas groups above may change without telling the button, so the look is refreshed every
// frame.
void Button::LateUpdate() { ApplyTint(); }

void Button::ApplyTint() {
  if (transition != Transition::ColorTint) return;
  Graphic* g = TargetGraphic();
  if (!g) return;
  // Disabled wins over pressed: a group above can switch off while the pointer is still down.
  if (!IsInteractable()) {
    g->SetTintColor(disabledColor);
  } else if (pressed_) {
    g->SetTintColor(pressedColor);
  } else {
    g->SetTintColor(normalColor);
  }
}

}  // namespace engine::ui
