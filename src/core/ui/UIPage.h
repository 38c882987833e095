#pragma once

#include "core/ui/UIPanel.h"
#include "engine/core/Delegate.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Button;
}

namespace Orvane {

// A full-screen page; only one is shown at a time. Its optional back button returns to the
// previous page.
class UIPage : public UIPanel {
 public:
  UITypeDef UIType() const override { return UITypeDef::Page; }

  void SetGoBackButton(engine::ui::Button* button);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  engine::ui::TrackedRef<engine::ui::Button> m_btnGoBack;

 private:
  void OnBtnGoBack();
  void Hook(bool on);
  engine::Connection m_goBack;
};

}  // namespace Orvane
