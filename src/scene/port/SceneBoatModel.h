#pragma once

#include <vector>

#include "engine/math/Vector3.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class SceneCustomer;

// A boat model: its seats and its wake.
class SceneBoatModel : public engine::Component {
 public:
  std::vector<engine::Node*> Role;
  engine::Node* Effect = nullptr;
  std::vector<engine::particles::ParticleEmitter*> particles;
  int index = 0;
  // Where figures beyond the seats wait, out of sight.
  engine::Vector3 pos_0{1000.0f, 1000.0f, 1000.0f};

  void OnEnable() override { index = 0; }
  void Start() override;
  // Seats the figure on the next free seat.
  void SetDate(SceneCustomer* rolepos);
  void EnableEffect();
  void OnDestroyEffect();

 private:
  void Collect();
};

}  // namespace Orvane
