#pragma once

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

// One row of the decoration window: the decoration's icon and name, its bonus, and the buy
// button with the next level's price, or the lock with the player level that unlocks it.
class DecorationViewItem : public engine::Component {
 public:
  engine::ui::TrackedRef<engine::ui::Image> Icon;
  engine::ui::TrackedRef<engine::ui::Text> Text;
  engine::ui::TrackedRef<engine::Node> Ticket;
  engine::ui::TrackedRef<engine::ui::Text> TicketText;
  engine::ui::TrackedRef<engine::ui::Button> Btn;
  engine::ui::TrackedRef<engine::ui::Text> BtnText;
  engine::ui::TrackedRef<engine::Node> btnValue;
  engine::ui::TrackedRef<engine::Node> Max;
  engine::ui::TrackedRef<engine::Node> Gray;
  engine::ui::TrackedRef<engine::ui::Image> BtnIma;
  engine::ui::TrackedRef<engine::Node> Lock;
  engine::ui::TrackedRef<engine::ui::Text> LockLv;
  // The bonus text's colours: [0] while locked, [1] once unlocked.
  std::array<std::string, 2> _color{"74A1F5", "28DB96"};

  void SetButton(bool Upgrade, bool ismax, bool unlocked);

  bool Pressable() const { return pressable_; }

 private:
  bool pressable_ = false;
};

}  // namespace Orvane
