/*
 * Connects the close button while the window is enabled; a press plays the sound, notifies
 * onClose's subscribers and then closes the panel.
 */
#include "core/ui/UIWindow.h"

#include "core/GameSound.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace Orvane {

void UIWindow::SetCloseButton(engine::ui::Button* button) {
  OnWindowDisable();
  m_btnClose = button;
  if (IsActiveAndEnabled()) OnWindowEnable();
}

void UIWindow::OnWindowEnable() {
  engine::ui::Button* button = m_btnClose.Get();
  // The Connected() check prevents a second connection, which would run OnBtnClose twice per
  // press.
  if (button && !m_close.Connected()) m_close = button->onClick.Add([this] { OnBtnClose(); });
}

void UIWindow::OnWindowDisable() { m_close.Disconnect(); }

void UIWindow::OnBtnClose() {
  GameSound::Play("closeView");
  // Handlers may reopen the window and subscribe again; they keep those new subscriptions.
  engine::Delegate<void(const engine::Value&)> handlers = std::move(onClose);
  // Gives the moved-from member a known empty state before handlers run.
  onClose = engine::Delegate<void(const engine::Value&)>();
  handlers.Invoke(engine::Value{});
  Close(0);
}

}  // namespace Orvane
