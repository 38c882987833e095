#pragma once

#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class KTGameCtr;
class SceneDock;

// The routes on which boats sail into a berth and out again, built from the pier of the berth
// and a few fixed distances, and the moves along them. A berth is a side of a pier: parking
// space s lies at pier s / 2, on its -x side when s is even and its +x side when odd. The sea
// lies on the +z side of every pier.
class DockPath : public engine::Component {
 public:
  const float ParkingPoint = 10.0f;
  const float OutParkingPoint = 17.5f;
  const float EnterParkingPoint = 22.5f;
  const float EnterPoint = 120.0f;
  const float OutPoint = 120.0f;
  const float BigBoatParkingPoint = 10.0f;
  const float BigBoatEnterPoint = 120.0f;
  // How long a boat turns towards or away from its pier.
  static constexpr float kTurnSeconds = 0.3f;
  // A sailing-in boat runs this much faster than the shared speed.
  static constexpr float kEnterBoost = 0.7f;

  KTGameCtr* gameCtr = nullptr;
  std::vector<SceneDock*> DockRoot;

  void Init(KTGameCtr& ctr, std::vector<SceneDock*> docks);
  // The pier of a berth; nullptr for an unknown dock or a space past the dock's piers.
  engine::Node* GetDeck(int DockIDIndex, int OVParkingSpace) const;
  std::vector<engine::Vector3> GetEnterPath(int DockIDIndex, int OVParkingSpace) const;
  std::vector<engine::Vector3> GetOutPath(int DockIDIndex, int OVParkingSpace) const;
  std::vector<engine::Vector3> GetBigBoatEnterPath(int DockIDIndex, int OVParkingSpace) const;
  std::vector<engine::Vector3> GetBigBoatOutPath(int DockIDIndex, int OVParkingSpace) const;
  float MaxDistance() const;
  float CurDistance(int DockIDIndex, int OVParkingSpace, bool IsBigBoat) const;
  void StartMove(int DockIDIndex, engine::Node& boat, float speed, int OVParkingSpace,
                 bool IsBigBoat, std::function<void()> action);
  void EndMove(int DockIDIndex, engine::Node& boat, float speed, int OVParkingSpace, bool IsBigBoat,
               std::function<void()> action);

 private:
  bool Berth(int DockIDIndex, int OVParkingSpace, engine::Vector3& pier, float& side) const;
  static float Length(const std::vector<engine::Vector3>& route);
};

}  // namespace Orvane
