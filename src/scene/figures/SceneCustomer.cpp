/*
 * Keeps a pooled visitor figure's move state, mood and animation in step. Each frame Update feeds
 * Tick, which passes the speed-up flag to the animation, runs the mood clock and times the end of
 * a ride. Movers switch the figure between standing and walking, and the moveType this leaves
 * behind decides which moods a later roll can pick.
 */
#include "scene/figures/SceneCustomer.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "scene/SceneEvents.h"
#include "scene/SceneGame.h"
#include "scene/figures/CustomerAni.h"
#include "scene/figures/CustomerManager.h"

namespace Orvane {

void SceneCustomer::Awake() {
  if (!m_customerAni) m_customerAni = GetComponent<CustomerAni>();
}

void SceneCustomer::Update() { Tick(engine::Time::DeltaTime()); }

void SceneCustomer::Tick(float deltaTime) {
  if (m_customerAni) m_customerAni->UpdateState(KTGameCtr::isClick || IsSpeedBoostOn());
  UpDateRoleExpression(deltaTime);
  if (moveType == RoleMoveType::InThePlayEnd) {
    RoleMoveTypeTime += deltaTime;
    // A frame in any other state zeroes this clock, so a figure that leaves the state early does
    // not carry its seconds into the next ride.
    if (RoleMoveTypeTime >= kPlayEndSeconds) {
      moveType = RoleMoveType::Move;
      RoleMoveTypeTime = 0.0f;
    }
  } else {
    RoleMoveTypeTime = 0.0f;
  }
}

void SceneCustomer::UpDateRoleExpression(float deltaTime) {
  timer += deltaTime;
  if (timer < kMoodRollSeconds) return;
  // Subtracting the period keeps the overshoot: 10.02 s goes on from 0.02. One call rolls at most
  // once, so 25 s leaves 15 and the next call rolls again.
  timer -= kMoodRollSeconds;
  if (engine::Random::Range(1, 100) > kMoodChance) return;
  if (SetExpressionType() != RoleExpressionType::nil) {
    RaiseSceneEvent<EGameEvent::RoleExpressionsEffect>(this);
  }
}

SceneCustomer::RoleExpressionType SceneCustomer::SetExpressionType() {
  const auto pick = [](std::initializer_list<RoleExpressionType> options) {
    const int i = engine::Random::Range(0, static_cast<int>(options.size()));
    return *(options.begin() + i);
  };
  switch (moveType) {
    case RoleMoveType::InThePlay:
    case RoleMoveType::InThePlayEnd:
      expressionType = sceneID == std::to_string(OVGameConfig::DefaultParkID[0])
                           ? pick({RoleExpressionType::Emesia, RoleExpressionType::Giddy})
                           : pick({RoleExpressionType::Praise, RoleExpressionType::Laugh});
      break;
    case RoleMoveType::QueueUp:
      // One queue roll in four gives Rage. The other three share the walking moods, where nil is
      // one of three, so a quarter of the queue rolls show nothing.
      if (engine::Random::Range(0, 4) == 0) {
        expressionType = RoleExpressionType::Rage;
        break;
      }
      [[fallthrough]];
    case RoleMoveType::AddMove:
      expressionType =
          pick({RoleExpressionType::nil, RoleExpressionType::Praise, RoleExpressionType::Laugh});
      break;
    default:
      expressionType = RoleExpressionType::nil;
      break;
  }
  return expressionType;
}

void SceneCustomer::SetCustomerAni_Ilde() {
  if (m_customerAni) m_customerAni->SetIlde();
  moveType = RoleMoveType::QueueUp;
}

void SceneCustomer::SetCustomerAni_Walk() {
  if (m_customerAni) m_customerAni->SetWalk();
  // Only a queueing figure goes back to Move; one in InThePlay or InThePlayEnd keeps its state,
  // and with it its ride moods.
  if (moveType == RoleMoveType::QueueUp) moveType = RoleMoveType::Move;
}

void SceneCustomer::SetFlyCar(const std::string& _sceneID) {
  sceneID = _sceneID;
  if (m_customerAni) m_customerAni->SetFlyCar(sceneID);
  moveType = RoleMoveType::InThePlay;
}

void SceneCustomer::DestroyObj() {
  if (m_customerAni) m_customerAni->Reset();
  if (engine::Node* root = CustomerManager::Root()) node().SetParent(root, false);
  PooledObj::DestroyObj();
}

}  // namespace Orvane
