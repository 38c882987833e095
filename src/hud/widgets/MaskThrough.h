#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class Node;
}

namespace Orvane {

// Lets presses, releases and clicks on its element fall through to what lies below it: the
// first element under the pointer that is not this one, else the scene's touch surface. The
// element still gets them itself (a catcher that counts taps while the scene takes them).
class MaskThrough : public engine::Component,
                    public engine::ui::IPointerDownHandler,
                    public engine::ui::IPointerUpHandler,
                    public engine::ui::IPointerClickHandler {
 public:
  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;

 private:
  // The element below this one at the pointer, or nullptr.
  engine::Node* Below(const engine::ui::PointerEventData& data) const;
};

}  // namespace Orvane
