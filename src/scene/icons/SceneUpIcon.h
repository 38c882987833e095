#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"
#include "scene/icons/DocksIconItem.h"
#include "scene/icons/ParksIconItem.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
}

namespace Orvane {

class Economy;
class KTGameCtr;
class OVDock;
class OVPark;

// The floating icons over the scene, on the main page: one per dock and one per park, following
// their scene anchors, bobbing, with a red dot when an upgrade can be bought; tapping one opens
// that dock's or park's upgrade window. A button over the construction site opens the
// build-lock window.
class SceneUpIcon : public engine::Component {
 public:
  // How far off the screen an anchor may lie and keep its icon, in pixels.
  static constexpr float kMargin = 40.0f;

  // Opens a window by name with its argument; the page sets the way that tells the player
  // when a window is not in this build.
  using WindowOpener = std::function<void(const std::string&, const engine::Value&)>;
  WindowOpener openWindow;

  std::vector<std::unique_ptr<DocksIconItem>> docksIconItems;
  std::vector<std::unique_ptr<ParksIconItem>> parksIconItems;
  // One icon object per dock and per park, in the default dock and park order.
  std::vector<engine::Node*> Docks;
  std::vector<engine::Node*> Parks;
  KTGameCtr* gameCtr = nullptr;
  // The icons may be tapped (after the tutorial).
  bool IsOpen = false;

  void InIt(KTGameCtr& ctr);
  void AddListening();
  void RemoveListening();
  void SetDate(bool boo) { IsOpen = boo; }
  // Whether a scene point lies on the screen, or at most kMargin pixels off it.
  static bool SensorShowHideState(const engine::Node& posW);

  void PlayDock(OVDock* dock, engine::Node* slider, engine::Node* up);
  void PlayPark(OVPark* park, engine::Node* up);

  void Open(const std::string& window, const engine::Value& arg);
  Economy* Game() const;

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  DocksIconItem* DockItem(int dockID);
  ParksIconItem* ParkItem(int parkID);

  engine::Connections listening_;
};

}  // namespace Orvane
