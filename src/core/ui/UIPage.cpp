/*
 * Keeps the back button connected to UIManager::GoBackPage only while the page is enabled.
 */
#include "core/ui/UIPage.h"

#include "core/ui/UIManager.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Orvane {

void UIPage::SetGoBackButton(engine::ui::Button* button) {
  // Drops the old button's connection first; while it lasted, Connected() would be true and
  // Hook(true) would skip the new button.
  Hook(false);
  m_btnGoBack = button;
  if (IsActiveAndEnabled()) Hook(true);
}

void UIPage::OnEnable() { Hook(true); }

void UIPage::OnDisable() { Hook(false); }

void UIPage::Hook(bool on) {
  if (!on) {
    m_goBack.Disconnect();
    return;
  }
  engine::ui::Button* button = m_btnGoBack.Get();
  if (button && !m_goBack.Connected()) m_goBack = button->onClick.Add([this] { OnBtnGoBack(); });
}

void UIPage::OnBtnGoBack() {
  engine::Log::Info("OnBtnGoBack()");
  UIManager::Instance().GoBackPage();
}

}  // namespace Orvane
