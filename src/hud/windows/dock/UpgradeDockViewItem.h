#pragma once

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

// One upgrade row of the dock window: the stat's icon and name, the ticket price when the row
// has one, the buy button with the next level's cost, and the rebuild-by-advertisement button
// or the player-level notice that replace it at a rebuild point.
class UpgradeDockViewItem : public engine::Component {
 public:
  engine::ui::TrackedRef<engine::ui::Image> Icon;
  engine::ui::TrackedRef<engine::ui::Text> text;
  engine::ui::TrackedRef<engine::Node> Ticket;
  engine::ui::TrackedRef<engine::ui::Text> Tickettext;
  engine::ui::TrackedRef<engine::ui::Text> TicketText;
  engine::ui::TrackedRef<engine::ui::Button> Btn;
  engine::ui::TrackedRef<engine::ui::Text> BtnText;
  engine::ui::TrackedRef<engine::Node> btnValue;
  engine::ui::TrackedRef<engine::Node> Max;
  engine::ui::TrackedRef<engine::Node> Gray;
  engine::ui::TrackedRef<engine::ui::Image> BtnIma;
  engine::ui::TrackedRef<engine::ui::Button> ADBtn;
  engine::ui::TrackedRef<engine::Node> UserLv;
  engine::ui::TrackedRef<engine::ui::Text> UserLvText;

  // Sprites, name, the button's cost and the ticket price ("" for a row without one).
  void SetDate(const std::string& image, const std::string& BtnImage, const std::string& Key,
               const std::string& btnvalue, const std::string& value);
  // userLv: the player's level is high enough; IsRebuild: the row waits for a rebuild; IsAD:
  // the rebuild is offered here (by advertisement).
  void SetRebuild(bool userLv, bool IsRebuild, bool IsAD);
  void SetButton(bool Upgrade, bool ismax);
  void SetNeedLv(const std::string& value);

  // Whether the last SetButton left the buy button pressable.
  bool Pressable() const { return pressable_; }

 private:
  bool pressable_ = false;
};

}  // namespace Orvane
