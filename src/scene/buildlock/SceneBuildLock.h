#pragma once

#include <array>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class BuildLock;
class KTGameCtr;
class OVPark;
class ScenePark;

// The construction site of the next park, under the scene root: loads the site model
// ("Scene/Build/BuildLock") at the offered park's slot the first time a park is offered, moves
// it to the new slot when a later park is offered, and moves the mask over the part of the
// harbour that is not open yet.
class SceneBuildLock : public engine::Component {
 public:
  static constexpr const char* kName = "BuildLock";
  static constexpr const char* kFolder = "Scene/Build";
  // World z of each park slot.
  static constexpr std::array<float, 5> Mul = {-173.0f, -335.0f, -482.8f, -627.6f, -775.4f};

  KTGameCtr* gameCtr = nullptr;
  BuildLock* buildLock = nullptr;
  std::vector<ScenePark*> parkRoot;
  // The cover over the locked part of the harbour, and the holder the site is loaded under.
  engine::Node* mMask = nullptr;
  engine::Node* Build = nullptr;

  void InIt(KTGameCtr& ctr, std::vector<ScenePark*> parks);
  void InItWindComplete();
  void SetDate() { lockNextPark(); }
  // The slot's world z for an index, the last slot for any index past the end.
  static float SlotZ(int index);

  void OnDestroy() override { connections_.Disconnect(); }

 private:
  void lockNextPark();
  void SetMaskTrnas(bool UnLock);

  engine::Connections connections_;
};

}  // namespace Orvane
