#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class KTGameCtr;
class OVDock;

// The loaded dock model: its piers (one per dock length, in order along the dock), the marker
// at the end of its used part, the anchors of its icons, and the booth building of the current
// rebuild.
class DockModelObj : public engine::Component {
 public:
  // Distance between neighbouring piers along the dock's local z.
  static constexpr float kPierSpacing = 9.41911f;
  static constexpr const char* kPortFolder = "Scene/103001";

  engine::Node* Rebuild = nullptr;
  std::vector<engine::Node*> Parking;
  engine::Node* EndPoint = nullptr;
  engine::Node* SliderPoint = nullptr;
  engine::Node* UpPoint = nullptr;
  KTGameCtr* gameCtr = nullptr;
  OVDock* dock = nullptr;
  engine::Vector3 pos_0;
  engine::Node* DockBuildModel = nullptr;

  void Init(KTGameCtr& ctr, OVDock& ovDock);
  void SetParking();
  void SetRebuild();
  void InItWindComplete();
  // Opens the next pier; false when every pier is open.
  bool UpgradeDockLevel();
  // Piers shown.
  int OpenPiers() const;

 private:
  void SetEndZ(float z);
};

}  // namespace Orvane
