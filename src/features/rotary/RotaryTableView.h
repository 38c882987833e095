#pragma once

#include <array>
#include <vector>

#include "core/ui/UIWindow.h"
#include "economy/RotaryTable.h"
#include "engine/core/Connection.h"
#include "engine/math/Vector2.h"
#include "features/rotary/RotaryTableViewItem.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Graphic;
}  // namespace engine::ui

namespace Orvane {

class KTGameCtr;

// The lucky wheel window "RotaryTableView", opened by the page with the game controller. The
// one free spin of the save, then a spin for each rewarded video (ad scene 12): the wheel turns
// eight times and lands on the drawn slot in 3 s, then the prize is paid. It cannot be closed
// while the wheel turns.
class RotaryTableView : public UIWindow {
 public:
  static constexpr const char* kName = "RotaryTableView";
  static constexpr float kSpinSeconds = 3.0f;
  static constexpr float kFullTurns = 2880.0f;
  static constexpr int kSlots = 6;

  engine::ui::Graphic* bgImage = nullptr;
  engine::Node* popupCenterRect = nullptr;
  int adType = 12;
  engine::ui::Button* AdBtn = nullptr;
  engine::ui::Button* freeBtn = nullptr;
  engine::ui::Button* mCloseBtn = nullptr;
  // The wheel's slots in slot order, clockwise from the pointer.
  std::array<engine::Node*, kSlots> Item{};
  // The wheel, turned about its z axis.
  engine::Node* View = nullptr;
  // The angles (degrees) at which each slot lies under the pointer.
  std::array<engine::Vector2, kSlots> Pos = {
      {{0, 25}, {275, 325}, {215, 265}, {155, 205}, {95, 145}, {35, 85}}};

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;

  bool IsSpinning() const { return spinning_; }
  // The slot the running (or last) spin lands on; -1 before the first.
  int LandingSlot() const { return landing_; }
  const std::vector<RotaryTableViewItem>& Slots() const { return rtvItem; }
  // What the last finished spin paid.
  const RotaryTable::Grant& LastGrant() const { return lastGrant_; }

 private:
  void SetDate();
  void SetBtn();
  void OnFree();
  void OnAd();
  void OnCloseClick();
  void StartRotaey();
  void Reward(int slot);
  void RemoveHandlers();
  // The income prize as the harbour earns now.
  BigNumber Income() const;

  KTGameCtr* game = nullptr;
  const RotaryTable::Prizes* cfg = nullptr;
  std::vector<RotaryTableViewItem> rtvItem;
  bool spinning_ = false;
  int landing_ = -1;
  // What the income prize pays for the running spin: what its slot showed when it started.
  BigNumber spinIncome_;
  RotaryTable::Grant lastGrant_;
  float lastTickAngle_ = 0.0f;
  engine::Connection adToken_;
  engine::Connection freeToken_;
  engine::Connection closeToken_;
};

}  // namespace Orvane
