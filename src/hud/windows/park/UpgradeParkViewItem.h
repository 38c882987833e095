#pragma once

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

// One upgrade row of the park window: the stat's icon and name, its price on the buy button,
// and the grey cover or the "max" mark.
class UpgradeParkViewItem : public engine::Component {
 public:
  engine::ui::Image* Icon = nullptr;
  engine::ui::Text* text = nullptr;
  engine::Node* Ticket = nullptr;
  engine::ui::Text* TicketText = nullptr;
  engine::ui::Button* Btn = nullptr;
  engine::ui::Text* BtnText = nullptr;
  engine::Node* btnValue = nullptr;
  engine::Node* Max = nullptr;
  engine::Node* Gray = nullptr;
  engine::ui::Image* BtnIma = nullptr;

  // Icon sprite, button face sprite, the stat's caption, the price text and the value shown
  // beside the name ("" hides it).
  void SetDate(const std::string& image, const std::string& BtnImage, const std::string& Key,
               const std::string& btnvalue, const std::string& value);
  // Pressable only when it can be bought and is not at its last level; grey otherwise.
  void SetButton(bool Upgrade, bool ismax);
  bool Pressable() const { return pressable_; }

 private:
  bool pressable_ = false;
};

}  // namespace Orvane
