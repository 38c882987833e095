#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace engine::animation {
class AnimationPlayer;
}

namespace Orvane {

class ParticleControll;

// A visitor figure's animation switch: walk, idle or the ride's clip, and the speed-up trail
// that walking figures show while the game runs faster.
class CustomerAni : public engine::Component {
 public:
  bool walking = false;
  bool isPlaying = false;
  ParticleControll* speedUpEffect = nullptr;
  engine::animation::AnimationPlayer* animator = nullptr;

  // Ride park id → the figure's clip on that ride.
  static const std::map<std::string, std::string>& animMap();
  // The clip for a ride park; parks without their own clip sit as in the car ride.
  static const std::string& RideClip(const std::string& sceneID);

  void Reset();
  void UpdateState(bool speedUp);
  void SetWalk();
  void SetIlde();
  void SetFlyCar(const std::string& sceneID);

 private:
  void SetAni(const std::string& trigger);
  void StopSpeedUp(bool hide);
};

}  // namespace Orvane
