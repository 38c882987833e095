/*
 * Show hands the text to the UI manager as the window's argument; OnOpen puts it in the label and
 * starts the movement, whose end closes the window.
 */
#include "hud/widgets/MsgWindow.h"

#include "core/ui/UIManager.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Text.h"

namespace Orvane {

void MsgWindow::Show(const std::string& message) {
  UIManager::Instance().OpenWindow(kName, engine::Value(message));
}

void MsgWindow::OnOpen(const engine::Value& arg) {
  if (engine::ui::Text* label = text.Get()) label->SetText(arg.ToString());
  // The new text is already set, but it gets no time of its own: a message that comes after 1.5
  // seconds is shown for the remaining 0.5.
  if (showed) return;
  showed = true;
  engine::Node* moving = msg ? msg.Get() : &node();
  moving->SetActive(true);
  moving->SetLocalPosition({0.0f, -100.0f, 0.0f});
  m_move = engine::tween::LocalMove(*moving, {0.0f, 0.0f, 0.0f}, kSeconds)
               .SetEase(engine::tween::Ease::OutQuint)
               .OnComplete([this] {
                 showed = false;
                 Close();
               });
}

}  // namespace Orvane
