#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class CanvasGroup;
}

namespace Orvane {

// Fades its element in when shown and out when hidden; hidden it stays active at alpha 0.
class FadeOutWidget : public engine::Component {
 public:
  void Show(float delay);
  void Show() { Show(0.0f); }
  void Hide();

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}

 private:
  // The first canvas group among its node and children, found on first use.
  engine::ui::CanvasGroup* Group();

  engine::ui::TrackedRef<engine::ui::CanvasGroup> m_group;
};

}  // namespace Orvane
