#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

class ButtonClickScaleEffect;

// One place of the map window: its icon, lettering and name, its income while reachable, the
// grey cover, the lock and the required level while not, and the visit button.
class MapViewItem : public engine::Component {
 public:
  engine::ui::Button* Btn = nullptr;
  engine::ui::Image* Icon = nullptr;
  engine::ui::Image* IconText = nullptr;
  engine::ui::Text* mName = nullptr;
  engine::Node* Earnings = nullptr;
  engine::ui::Text* EarningsText = nullptr;
  engine::ui::Text* EarningsName = nullptr;
  engine::Node* Gray = nullptr;
  engine::Node* Lock = nullptr;
  engine::ui::Text* BtnText = nullptr;
  engine::Node* TheSelected = nullptr;
  ButtonClickScaleEffect* effect = nullptr;
  // Colours of the income text: [0] locked, [1] reachable.
  std::array<std::string, 2> color = {"74A1F5", "28DB96"};
  // The widest the lettering may be.
  static constexpr float kLetteringWidth = 400.0f;

  // Draws the place `id`: its income text `value` ("" while not built), whether it can be
  // visited, the level it needs and whether it is the place on screen.
  void SetDate(int id, const std::string& value, bool reachable, int need, bool selected);
  bool Reachable() const { return reachable_; }

 private:
  bool reachable_ = false;
};

}  // namespace Orvane
