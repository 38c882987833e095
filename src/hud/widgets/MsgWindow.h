#pragma once

#include "core/ui/UIWindow.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

namespace Orvane {

// "Common/MsgWindow": a short message that floats up for two seconds and goes (an advertisement
// that could not play, a feature that is not there yet). A second message while one floats
// replaces the text and keeps the movement.
class MsgWindow : public UIWindow {
 public:
  static constexpr const char* kName = "Common/MsgWindow";
  static constexpr float kSeconds = 2.0f;

  engine::ui::TrackedRef<engine::Node> msg;
  engine::ui::TrackedRef<engine::ui::Text> text;
  bool showed = false;

  void OnOpen(const engine::Value& arg) override;

  // Opens the window with the text.
  static void Show(const std::string& message);

 private:
  engine::tween::Tween m_move;
};

}  // namespace Orvane
