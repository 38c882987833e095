#include "core/ui/UIPage.h"

#include "core/ui/UIManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Orvane {

void UIPage::SetGoBackButton(engine::ui::Button* button) {
  Hook(false);
  m_btnGoBack = button;
  if (IsActiveAndEnabled()) Hook(true);
}

void UIPage::OnEnable() { Hook(true); }

void UIPage::OnDisable() { Hook(false); }

void UIPage::Hook(bool on) {
  engine::ui::Button* button = m_btnGoBack.Get();
  if (!button) return;
  if (on && m_goBackToken == 0) {
    m_goBackToken = button->onClick.Add([this] { OnBtnGoBack(); });
  } else if (!on && m_goBackToken != 0) {
    button->onClick.Remove(m_goBackToken);
    m_goBackToken = 0;
  }
}

void UIPage::OnBtnGoBack() {
  engine::Log::Info("OnBtnGoBack()");
  UIManager::Instance().GoBackPage();
}

}  // namespace Orvane
