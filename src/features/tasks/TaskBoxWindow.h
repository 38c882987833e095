#pragma once

#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

class RewardBurst;
class TMPLocalize;

// The box of a finished task group, "Home/TaskBoxWindow", opened by the task window with the
// group number as text once every task of the group is collected. It shows the group's reward;
// taking it pays the reward, moves the player on to the next group and opens the task window
// on that group's tasks. Closing it without taking the reward leaves the box waiting in the
// task window.
class TaskBoxWindow : public UIWindow {
 public:
  // How long the burst plays before the window makes way for the next group's tasks.
  static constexpr float kHandOverSeconds = 0.8f;

  engine::ui::Graphic* bgImage = nullptr;
  engine::Node* popupCenterRect = nullptr;
  TMPLocalize* Title = nullptr;
  engine::ui::Image* RewardIcon = nullptr;
  engine::ui::Text* RewardText = nullptr;
  engine::ui::Button* ClaimBtn = nullptr;
  RewardBurst* Effect = nullptr;

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;

  // The group number the window was opened with.
  int Group() const { return group_; }

 private:
  void OnClaim();

  int group_ = 0;
  bool claimed_ = false;
  engine::Connection claimToken_;
};

}  // namespace Orvane
