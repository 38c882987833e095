#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TrackedRef.h"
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
class OVDock;
class OVManager;
class UpgradeDockViewItem;

// The dock window ("UpgradeDockView", opened with the dock id): the dock's booth-speed and
// ticket rows, with the rebuild by advertisement at a rebuild point, and one card per port
// manager (hire for gold or advertisements, the temporary bonus and its countdown). Rows and
// cards are made on the first opening and kept; their handlers are attached on every opening
// and removed on closing. Buttons are redrawn once a second and on the frame after an action.
// Every purchase is the economy shop's, so a grey button and a refused tap always agree.
class UpgradeDockView : public UIWindow {
 public:
  static constexpr const char* kName = "UpgradeDockView";

  // The parts the layout provides.
  engine::ui::TrackedRef<engine::ui::Graphic> bgImage;
  engine::ui::TrackedRef<engine::Node> popupCenterRect;
  engine::Prefab Item;
  engine::ui::TrackedRef<engine::Node> ItemParent;
  engine::ui::TrackedRef<engine::ui::Text> tMP;
  engine::ui::TrackedRef<engine::ui::Image> TitleIcon;
  engine::ui::TrackedRef<engine::ui::Image> TitleIconText;
  engine::Prefab TheManagerItem;
  engine::ui::TrackedRef<engine::Node> ManagerParent;

  int ID = 0;
  std::vector<UpgradeDockViewItem*> Upgradelist;
  ManagerCards UpgradeManagerlist;
  float timer = 0.0f;

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  OVDock* Dock() const;
  OVManager* Managers() const;
  void SetDateDock();
  void ClickUpgradeDock(int row);
  void Rebuild();
  void TheManager();
  void RefreshButtons();

  KTGameCtr* controller = nullptr;
  engine::Connections clicks_;
};

}  // namespace Orvane
