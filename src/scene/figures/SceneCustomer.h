#pragma once

#include <string>

#include "config/OVGameConfig.h"
#include "core/PooledObj.h"

namespace Orvane {

class CustomerAni;

// A pooled visitor figure: its move state, its mood and its animation switch. The same figure
// walks from the boat through the docks and parks to the exit, carried by one mover after
// another.
class SceneCustomer : public PooledObj {
 public:
  using RoleMoveType = OVGameConfig::RoleMoveType;
  using RoleExpressionType = OVGameConfig::RoleExpressionType;

  static constexpr float kMoodRollSeconds = 10.0f;
  static constexpr int kMoodChance = 14;  // of 1..99
  static constexpr float kPlayEndSeconds = 4.0f;

  CustomerAni* m_customerAni = nullptr;
  RoleMoveType moveType = RoleMoveType::nil;
  RoleExpressionType expressionType = RoleExpressionType::Praise;
  std::string sceneID;
  float RoleMoveTypeTime = 0.0f;
  float timer = 0.0f;

  void Awake() override;
  void Update() override;

  void SetCustomerAni_Ilde();
  void SetCustomerAni_Walk();
  void SetFlyCar(const std::string& _sceneID);
  void SetMoveType(RoleMoveType type) { moveType = type; }
  // Advances the mood clock by the frame; every 10 s a roll may show a mood.
  void UpDateRoleExpression(float deltaTime);
  RoleExpressionType SetExpressionType();
  // Resets the animation switch and returns the figure to its pool, under the movers' root so
  // that it outlives whatever carried it.
  void DestroyObj();
  // Advances the per-frame state by `deltaTime` as a frame would.
  void Tick(float deltaTime);
};

}  // namespace Orvane
