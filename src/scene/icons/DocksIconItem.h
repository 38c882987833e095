#pragma once

#include "engine/core/Connection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Orvane {

class OVDock;
class SceneUpIcon;

// The floating icon over one dock: a bobbing upgrade button with a red dot when one of the
// dock's tracks can be bought, and the ticket booth's progress bar. Its object is a full-screen
// rectangle whose children are placed over the dock's two scene anchors.
class DocksIconItem {
 public:
  static constexpr const char* kWindow = "UpgradeDockView";

  DocksIconItem(engine::Node& item, int id, OVDock* dock, SceneUpIcon& owner);
  ~DocksIconItem();
  DocksIconItem(const DocksIconItem&) = delete;
  DocksIconItem& operator=(const DocksIconItem&) = delete;

  OVDock* ovDock = nullptr;
  int DockID = 0;
  engine::Node* DockItem = nullptr;
  engine::Node* UpIcon = nullptr;
  engine::Node* Icon = nullptr;
  engine::Node* UpIconIcon = nullptr;
  engine::ui::Button* UpIconBtn = nullptr;
  engine::Node* Slider = nullptr;
  engine::Node* SliderParnet = nullptr;
  engine::ui::Image* SliderValue = nullptr;
  // The dock's scene anchors, none until the dock publishes them.
  engine::ui::TrackedRef<engine::Node> VectorSlider;
  engine::ui::TrackedRef<engine::Node> UpIconSlider;
  float t0 = 0.0f;
  bool _IsOpen = false;

  void SetDate(engine::Node* s, engine::Node* u);
  bool HasAnchors() const { return VectorSlider && UpIconSlider; }
  // Places the icon and the bar over the anchors, moves the bar, shows the button while the
  // icons may be tapped and the red dot while one of the dock's tracks can be bought.
  void SetPos(bool IsOpen);
  // One of the dock's tracks can be bought now (booth speed, or the ticket when the player's
  // level allows it).
  bool CanUpgrade() const;
  bool RedDotShown() const;

 private:
  void Tap();

  SceneUpIcon* owner_ = nullptr;
  engine::Connection tap_;
  engine::tween::Tween bob_;
  engine::tween::Tween fill_;
};

}  // namespace Orvane
