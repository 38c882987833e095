#pragma once

#include "engine/core/Delegate.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {

// A clickable element. onClick runs on a click while the button is interactable (its own flag
// and every canvas group above). The target graphic (by default the graphic on the button's
// node) is tinted to show the state: normal, pressed, disabled.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  enum class Transition { None, ColorTint };

  Delegate<void()> onClick;
  // A click handler for as long as the button exists, for a prefab that wires its buttons to
  // objects of its own tree. Anything that may go before the button keeps onClick.Add's
  // connection instead.
  void AddClickHandler(std::function<void()> fn) { ownHandlers_ += onClick.Add(std::move(fn)); }
  Transition transition = Transition::ColorTint;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Interactable and allowed by the canvas groups above.
  bool IsInteractable() const;
  bool IsPressed() const { return pressed_; }

  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* graphic) { target_ = graphic; }

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerClick(PointerEventData& data) override;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ApplyTint();

  bool interactable_ = true;
  bool pressed_ = false;
  mutable TrackedRef<Graphic> target_;
  Connections ownHandlers_;
};

}  // namespace engine::ui
