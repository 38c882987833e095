#pragma once

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/BigNumber.h"
#include "economy/OVBoat.h"
#include "engine/core/Connection.h"
#include "engine/scene/Component.h"
#include "scene/SceneTypes.h"

namespace engine {
class Node;
}

namespace Orvane {

class CurveMovePlatform;
class DockPath;
class KTGameCtr;
class OVDock;
class SceneCustomer;
class SceneDock;

// The port's traffic: a boat model for every boat the simulation sends, sailing in so that it
// berths when the simulation's boat arrives, with a figure on every seat; the figures step
// ashore into the dock's queue, pay at the booth and walk on towards the first park; the boat
// sails out once it is empty.
class SceneBoatView : public engine::Component {
 public:
  // Per dock, in DefaultDockID order: the path-graph nodes from its booth to the first park.
  std::vector<OVNode> dockNodes;
  std::map<int, OVNode> porkToParkNodes;
  float BoatSpeed = 0.0f;
  std::map<int, OVDock*> docks;
  struct BoatOnScreen {
    BoatPtr boat;  // kept until the model is back in its pool, so the key stays unique
    engine::Node* model = nullptr;
    engine::Connection finish;  // its OnFinishStep subscription
  };
  std::map<const OVBoat*, BoatOnScreen> boatObj;
  KTGameCtr* gameCtr = nullptr;
  DockPath* dockPath = nullptr;
  std::vector<SceneDock*> DockRoot;
  std::map<engine::Node*, std::vector<SceneCustomer*>> boatSceneCustomer;
  std::unordered_map<OVCustomer*, CurveMovePlatform*> Platforms;

  void InIt(KTGameCtr& _gameCtr, std::vector<SceneDock*> _DockRoot);
  void AddDockBoatEvent(OVDock& dock);
  // The tutorial has ended.
  bool IsNewHand() const;
  void GetSpeed(float maxTime);
  float DelayTime(int DockIDIndex, int OVParkingSpace, float maxTime, bool IsBigBoat) const;

 private:
  void AddBoat(const BoatPtr& boat, int DockID);
  void MoveComplete(OVBoat& boat, int count);
  void OnCreatCustomerToPool(const BoatPtr& boat, int DockID, const CustomerPtr& customer);
  void OnCreatGold(int dockID, const BigNumber& big, const CustomerPtr& customer);
  void CreatBoat(int DockID, const BoatPtr& boat, int boatModelId);
  void Arrive(engine::Node* model, const BoatPtr& boat, int DockID);
  void BoatModelRole(engine::Node* model, OVBoat& boat);
  static int DockIndexOf(int DockID);

  engine::Connections dockConnections_;
};

}  // namespace Orvane
