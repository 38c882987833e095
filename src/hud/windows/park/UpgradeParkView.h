#pragma once

#include <array>
#include <vector>

#include "config/OVGameConfig.h"
#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"
#include "engine/resources/Resources.h"
#include "hud/windows/dock/ManagerCards.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Graphic;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

class KTGameCtr;
class OVPark;
class UpgradeParkViewItem;

// The park window "UpgradeParkView", opened from a park's upgrade icon with the park's id: the
// park's secondary tracks (visitor frequency, tower capacity, queue capacity), each bought for
// gold through the shop's quote and purchase, and the park's own managers as cards like the
// dock window's; redrawn once a second and after every purchase.
class UpgradeParkView : public UIWindow {
 public:
  static constexpr const char* kName = "UpgradeParkView";
  static constexpr float kRefreshSeconds = 1.0f;
  // The rows in order: their track, icon sprite and caption key.
  struct Row {
    OVGameConfig::UpgradePointType type;
    const char* key;
  };
  static constexpr std::array<Row, 3> kRows = {{
      {OVGameConfig::UpgradePointType::parkFrequencyLevel, "FrequencyLv"},
      {OVGameConfig::UpgradePointType::parkTowerVolumeLevel, "TowerVolumeLv"},
      {OVGameConfig::UpgradePointType::parkQueueVolumeLevel, "QueueVolumeLv"},
  }};

  engine::ui::Graphic* bgImage = nullptr;
  engine::Node* popupCenterRect = nullptr;
  // The rows' parent and one row (its root carries an UpgradeParkViewItem).
  engine::Node* Group = nullptr;
  engine::Prefab Item;
  float rowSpacing = 24.0f;
  engine::ui::Text* tMP = nullptr;
  engine::ui::Image* TitleIcon = nullptr;
  engine::ui::Image* TitleIconText = nullptr;
  // The manager cards' parent and one card (its root carries an UpgradeDockViewManagerItem).
  engine::Node* ManagerParent = nullptr;
  engine::Prefab TheManagerItem;
  int ID = 0;
  ManagerCards UpgradeManagerlist;
  float timer = 0.0f;

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;
  void OnUpdate() override;
  void OnDestroy() override;

  const std::vector<UpgradeParkViewItem*>& Rows() const { return list; }

 private:
  // Set when the window opened for no open park: it closes on its next frame.
  bool closeSoon_ = false;
  void SetDate();
  void SetButtons();
  void ClickUpgradePark(int row);
  void RemoveHandlers();

  KTGameCtr* game = nullptr;
  OVPark* park = nullptr;
  std::vector<UpgradeParkViewItem*> list;
  engine::Connections rowHandlers_;
};

}  // namespace Orvane
