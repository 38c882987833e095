/*
 * Turns a dock index and a parking space into a short list of world points, and moves a boat along
 * them with chained tweens. Each route starts from the pier that GetDeck finds and is mirrored by
 * the side that Berth returns. Small boats sail, turn and sail again; big boats sail one straight
 * line without a turn. StartMove and EndMove return at once and report through their callback when
 * the last leg is done. Init has to supply the docks before a pier can be found.
 */
#include "scene/port/DockPath.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "scene/port/DockModelObj.h"
#include "scene/port/SceneDock.h"

namespace Orvane {

namespace {

using engine::Vector3;
namespace tween = engine::tween;

// A linear move at `speed` units per second.
tween::Tween SailTo(engine::Node& boat, Vector3 to, float speed) {
  return tween::Move(boat, to, speed).SetSpeedBased().SetEase(tween::Ease::Linear);
}

}  // namespace

void DockPath::Init(KTGameCtr& ctr, std::vector<SceneDock*> docks) {
  gameCtr = &ctr;
  DockRoot = std::move(docks);
}

engine::Node* DockPath::GetDeck(int DockIDIndex, int OVParkingSpace) const {
  // A negative space is refused before the division below, since -1 / 2 is 0 in C++ and would pick
  // the first pier.
  if (DockIDIndex < 0 || DockIDIndex >= static_cast<int>(DockRoot.size()) || OVParkingSpace < 0)
    return nullptr;
  const SceneDock* dock = DockRoot[static_cast<std::size_t>(DockIDIndex)];
  if (dock == nullptr || dock->modelObj == nullptr) return nullptr;
  const auto& piers = dock->modelObj->Parking;
  const auto pier = static_cast<std::size_t>(OVParkingSpace / 2);
  return pier < piers.size() ? piers[pier] : nullptr;
}

bool DockPath::Berth(int DockIDIndex, int OVParkingSpace, Vector3& pier, float& side) const {
  engine::Node* deck = GetDeck(DockIDIndex, OVParkingSpace);
  if (deck == nullptr) {
    // The fallback of a zero position and side +1 still gives the route builders a full list of
    // points, so callers may index a route without checking its size.
    engine::Log::Errorf("no pier for space {} of dock index {}", OVParkingSpace, DockIDIndex);
    pier = Vector3::zero();
    side = 1.0f;
    return false;
  }
  pier = deck->Position();
  // Space 5 is pier 2 on the +x side, space 4 the same pier on the -x side.
  side = OVParkingSpace % 2 == 1 ? 1.0f : -1.0f;
  return true;
}

std::vector<Vector3> DockPath::GetEnterPath(int DockIDIndex, int OVParkingSpace) const {
  Vector3 p;
  float f = 1.0f;
  Berth(DockIDIndex, OVParkingSpace, p, f);
  // Down the lane beside the pier, then sideways to the berth. For an odd space at a pier in the
  // origin: (22.5, 0, 120), (22.5, 0, 0), (10, 0, 0).
  return {{p.x + f * EnterParkingPoint, p.y, p.z + EnterPoint},
          {p.x + f * EnterParkingPoint, p.y, p.z},
          {p.x + f * ParkingPoint, p.y, p.z}};
}

std::vector<Vector3> DockPath::GetOutPath(int DockIDIndex, int OVParkingSpace) const {
  Vector3 p;
  float f = 1.0f;
  Berth(DockIDIndex, OVParkingSpace, p, f);
  return {{p.x + f * ParkingPoint, p.y, p.z},
          {p.x + f * OutParkingPoint, p.y, p.z},
          {p.x + f * OutParkingPoint, p.y, p.z + OutPoint}};
}

std::vector<Vector3> DockPath::GetBigBoatEnterPath(int DockIDIndex, int OVParkingSpace) const {
  Vector3 p;
  float f = 1.0f;
  Berth(DockIDIndex, OVParkingSpace, p, f);
  // A big boat comes straight down at its berthing distance and stops 4 units past the pier's
  // centre line, so its route has two points and measures 124.
  return {{p.x + f * BigBoatParkingPoint, p.y, p.z + BigBoatEnterPoint},
          {p.x + f * BigBoatParkingPoint, p.y, p.z - 4.0f}};
}

std::vector<Vector3> DockPath::GetBigBoatOutPath(int DockIDIndex, int OVParkingSpace) const {
  Vector3 p;
  float f = 1.0f;
  Berth(DockIDIndex, OVParkingSpace, p, f);
  return {{p.x + f * BigBoatParkingPoint, p.y, p.z - 4.0f},
          {p.x + f * BigBoatParkingPoint, p.y, p.z + BigBoatEnterPoint}};
}

float DockPath::Length(const std::vector<Vector3>& route) {
  float sum = 0.0f;
  for (std::size_t i = 1; i < route.size(); ++i) sum += Vector3::Distance(route[i - 1], route[i]);
  return sum;
}

// Pier and side only shift or mirror the route, so any berth gives the same length: 120 + 12.5 =
// 132.5. That holds even when the first dock has no pier.
float DockPath::MaxDistance() const { return Length(GetEnterPath(0, 0)); }

float DockPath::CurDistance(int DockIDIndex, int OVParkingSpace, bool IsBigBoat) const {
  return IsBigBoat ? Length(GetBigBoatEnterPath(DockIDIndex, OVParkingSpace))
                   : Length(GetEnterPath(DockIDIndex, OVParkingSpace));
}

void DockPath::StartMove(int DockIDIndex, engine::Node& boat, float speed, int OVParkingSpace,
                         bool IsBigBoat, std::function<void()> action) {
  // A move still running on this boat would fight the new one over its position.
  tween::Kill(boat);
  boat.SetRotation(engine::Quaternion::identity());
  const float sail = speed + kEnterBoost;
  if (IsBigBoat) {
    const auto route = GetBigBoatEnterPath(DockIDIndex, OVParkingSpace);
    boat.SetPosition(route[0]);
    boat.SetLocalRotation(engine::Quaternion::identity());
    SailTo(boat, route[1], sail).OnComplete([action = std::move(action)] {
      if (action) action();
    });
    return;
  }
  const auto route = GetEnterPath(DockIDIndex, OVParkingSpace);
  // The berth leg runs along x, so the boat turns a quarter towards its own side before it.
  const float turn = OVParkingSpace % 2 == 1 ? 90.0f : -90.0f;
  boat.SetPosition(route[0]);
  engine::Node* b = &boat;
  // The callbacks run long after this call returns, so they hold copies of the route and the
  // values; the boat is held by pointer and must outlive the move.
  SailTo(boat, route[1], sail).OnComplete([b, route, sail, turn, action = std::move(action)] {
    tween::LocalRotate(*b, {0.0f, turn, 0.0f}, kTurnSeconds).OnComplete([b, route, sail, action] {
      SailTo(*b, route[2], sail).OnComplete([action] {
        if (action) action();
      });
    });
  });
}

void DockPath::EndMove(int DockIDIndex, engine::Node& boat, float speed, int OVParkingSpace,
                       bool IsBigBoat, std::function<void()> action) {
  tween::Kill(boat);
  // Read before the boat moves, so the turn is relative to its heading in the berth. A boat
  // berthed at 90 degrees on the +x side turns to 180, the heading a big boat is given directly
  // below.
  Vector3 turnTo = boat.EulerAngles();
  turnTo.y += OVParkingSpace % 2 == 1 ? 90.0f : -90.0f;
  if (IsBigBoat) {
    const auto route = GetBigBoatOutPath(DockIDIndex, OVParkingSpace);
    boat.SetPosition(route[0]);
    boat.SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    SailTo(boat, route[1], speed).OnComplete([action = std::move(action)] {
      if (action) action();
    });
    return;
  }
  const auto route = GetOutPath(DockIDIndex, OVParkingSpace);
  boat.SetPosition(route[0]);
  engine::Node* b = &boat;
  SailTo(boat, route[1], speed).OnComplete([b, route, speed, turnTo, action = std::move(action)] {
    tween::LocalRotate(*b, turnTo, kTurnSeconds).OnComplete([b, route, speed, action] {
      SailTo(*b, route[2], speed).OnComplete([action] {
        if (action) action();
      });
    });
  });
}

}  // namespace Orvane
