#pragma once

#include "core/ui/UIPanel.h"
#include "engine/core/Delegate.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Button;
}

namespace Orvane {

// A popup window on the window holder, above the pages. Its optional close button closes it,
// with the sound "closeView".
class UIWindow : public UIPanel {
 public:
  UITypeDef UIType() const override { return UITypeDef::Window; }

  void SetCloseButton(engine::ui::Button* button);

  // Raised with no argument when the close button is used; its subscribers are dropped then.
  engine::Delegate<void(const engine::Value&)> onClose;

  void OnEnable() override { OnWindowEnable(); }
  void OnDisable() override { OnWindowDisable(); }

 protected:
  // Hooks the close button when the window's object becomes active.
  virtual void OnWindowEnable();
  // Unhooks it when the object becomes inactive.
  virtual void OnWindowDisable();

  engine::ui::TrackedRef<engine::ui::Button> m_btnClose;

 private:
  void OnBtnClose();
  engine::Connection m_close;
};

}  // namespace Orvane
