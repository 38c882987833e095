#pragma once

#include <map>

#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"
#include "engine/resources/Resources.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Graphic;
}

namespace Orvane {

class KTGameCtr;
class MapViewItem;

// The map window "MapView", opened from the top bar with the id of the place on screen: one
// entry per place (the port, then every park), each with its income and a button that moves
// the camera there once the place is built or the player's level reaches it.
class MapView : public UIWindow {
 public:
  static constexpr const char* kName = "MapView";

  engine::ui::Graphic* bgImage = nullptr;
  engine::Node* popupCenterRect = nullptr;
  // The entries' parent and one entry (its root carries a MapViewItem).
  engine::Node* Items = nullptr;
  engine::Prefab Item;
  float itemSpacing = 20.0f;
  int TheCurrent = 0;

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;

  // View index (1 the port, 2.. the parks in order) → entry.
  const std::map<int, MapViewItem*>& Upgradelist() const { return upgradelist_; }

 private:
  void SetDate(int k, MapViewItem& item);
  void Visit(int k);

  KTGameCtr* game = nullptr;
  std::map<int, MapViewItem*> upgradelist_;
  engine::Connections handlers_;
};

}  // namespace Orvane
