#pragma once

#include "engine/core/Connection.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
}

namespace Orvane {

class OVPark;
class SceneUpIcon;

// The floating upgrade icon over one park, with a red dot when the park's frequency, tower or
// queue can be bought.
class ParksIconItem {
 public:
  static constexpr const char* kWindow = "UpgradeParkView";

  ParksIconItem(engine::Node& item, int id, OVPark* park, SceneUpIcon& owner);
  ~ParksIconItem();
  ParksIconItem(const ParksIconItem&) = delete;
  ParksIconItem& operator=(const ParksIconItem&) = delete;

  OVPark* ovPark = nullptr;
  int ParkID = 0;
  engine::Node* ParkItem = nullptr;
  engine::Node* UpIcon = nullptr;
  engine::Node* Icon = nullptr;
  engine::Node* UpIconIcon = nullptr;
  engine::ui::Button* UpIconBtn = nullptr;
  engine::ui::TrackedRef<engine::Node> VectorSlider;
  bool _IsOpen = false;

  void SetDate(engine::Node* s);
  bool HasAnchors() const { return static_cast<bool>(VectorSlider); }
  void SetPos(bool IsOpen);
  bool CanUpgrade() const;
  bool RedDotShown() const;

 private:
  void Tap();

  SceneUpIcon* owner_ = nullptr;
  engine::Connection tap_;
  engine::tween::Tween bob_;
};

}  // namespace Orvane
