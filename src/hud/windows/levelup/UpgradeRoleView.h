#pragma once

#include "core/ui/UIWindow.h"
#include "data/BigNumber.h"
#include "engine/core/Connection.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Graphic;
class Text;
}  // namespace engine::ui

namespace Orvane {

class KTGameCtr;

// The level-up window "UpgradeRoleView", opened from the top bar's level-up button with the
// game controller. Both buttons raise the player's level by one through the shop's level-up:
// the take button pays the level's gold reward once, the video button (a rewarded video of
// scene adType) three times. Closing plays the big gold effect and offers the next park when
// the new level reaches it.
class UpgradeRoleView : public UIWindow {
 public:
  static constexpr const char* kName = "UpgradeRoleView";
  static constexpr float kAdFactor = 3.0f;

  engine::ui::Graphic* bgImage = nullptr;
  engine::Node* popupCenterRect = nullptr;
  // The rewarded video's scene; GoldReward unless the layout says otherwise.
  int adType = 0;
  engine::ui::Button* CloseBtn = nullptr;
  engine::ui::Button* AdBtn = nullptr;
  engine::ui::Text* AdBtntext = nullptr;
  engine::ui::Text* text = nullptr;

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;

  // The reward shown on each button at opening.
  const BigNumber& Reward() const { return reward_; }
  const BigNumber& TripleReward() const { return triple_; }

 private:
  void OnTake();
  void OnAd();
  void Take(float factor);

  KTGameCtr* game = nullptr;
  BigNumber reward_;
  BigNumber triple_;
  engine::Connections handlers_;
  // Counts the openings and takings: a video pays only in the opening that asked for it, once.
  int opening_ = 0;
};

}  // namespace Orvane
