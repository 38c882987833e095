#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "config/OVGameConfig.h"
#include "economy/OVCustomer.h"
#include "engine/core/Connection.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "scene/SceneTypes.h"

namespace engine {
class Node;
}

namespace Orvane {

class CurveMovePlatform;
class KTGameCtr;
class NodeMovePlatform;
class OVPark;
class ParkCar;
class ParkGame;
class ParticlePlayControll;
class SceneCustomer;

// One park on screen: its scenery and the models of its current stage, the counters over its
// queue and tower, and the figures of its visitors from the entrance through the queue, up the
// tower, onto the ride and out towards the next park.
class ScenePark : public engine::Component, public ISceneID {
 public:
  static constexpr const char* kNoWalker = "没有人";
  static constexpr const char* kNoQueue = "queue没有人";
  static constexpr const char* kNoTower = "tower没有人";

  int EnterGamePoint = 0;
  // Pairs (entrance node, exit node) for visitors who pass the park when its queue is full.
  std::vector<OVNode> nodes;
  std::map<int, std::vector<int>> enterToExit;
  KTGameCtr* gameCtr = nullptr;
  OVPark* park = nullptr;
  ParkGame* parkGame = nullptr;
  ParkCar* parkCar = nullptr;
  std::deque<NodeMovePlatform*> queuePlatforms;
  std::deque<CurveMovePlatform*> towerPlatforms;
  std::deque<SceneCustomer*> outBoardCustomer;
  std::vector<engine::Node*> ManagerPoint;
  std::vector<engine::Node*> Manager;
  ParticlePlayControll* fireworksPoint = nullptr;
  // Where a walker goes when the park names no exit for its entrance (the scene's exit).
  int exitFallback = 0;

  ScenePark* Init(KTGameCtr& ctr, OVPark& ovPark);
  void InItWindComplete();
  void SetfireworksPoint();
  int GetID() override;
  void Update() override;
  bool IsBound() const { return park != nullptr; }

  // Points one unit apart from `from` towards `to`, `to` itself left out.
  static std::vector<engine::Vector3> GetPointsBetweens(engine::Vector3 from, engine::Vector3 to);

 private:
  void OnCustomerStartQueue(const CustomerPtr& cus);
  void OnCustomerStartTower(const CustomerPtr& cus);
  void OnCustomerStartGame(int seatIndex, const CustomerPtr& cus, const std::string& gold,
                           ParkSetting::CreatGoldPosition setting);
  void OnCustomerEndGame(int seatIndex, const CustomerPtr& cus);
  void OnCustomerStartMoveToNext(const CustomerPtr& customer);
  void OnDropCustomer(const CustomerPtr& customer);
  void OnSenceChange(int index);
  void LockManager(int ID);
  void InitCustomer();
  void InItManager();
  bool RightnewHand();
  void LeftnewHand();
  // A figure from the pool standing at `at` on a new walker.
  NodeMovePlatform* FreshWalker(engine::Vector3 at);
  void ReturnRiders();
  std::string Folder() const;

  engine::Node* ground_ = nullptr;
  engine::Node* ride_ = nullptr;
  engine::Node* holder_ = nullptr;
  engine::Connections connections_;
};

}  // namespace Orvane
