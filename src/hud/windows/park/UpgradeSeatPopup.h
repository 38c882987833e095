#pragma once

#include "core/ui/UIWindow.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Graphic;
class Text;
}  // namespace engine::ui

namespace Orvane {

// The new-attraction notice "UpgradeSeatPopup", opened by the park scene with the park's id
// when the park moves to a new stage: the park's name over the news; closed by its button.
class UpgradeSeatPopup : public UIWindow {
 public:
  static constexpr const char* kName = "UpgradeSeatPopup";

  engine::ui::Graphic* bgImage = nullptr;
  engine::Node* popupCenterRect = nullptr;
  engine::ui::Text* ParkName = nullptr;

  void OnOpen(const engine::Value& arg) override;
};

}  // namespace Orvane
