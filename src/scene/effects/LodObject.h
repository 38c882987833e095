#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

// Switches a costly behaviour (a particle effect, a moving part) off on low-tier devices.
class LodCompment : public engine::Component {
 public:
  engine::Component* lo = nullptr;

  void Start() override;
};

// Shows the one of three versions of a model that suits the device: full, lighter, lightest.
class LodObject : public engine::Component {
 public:
  engine::Node* high = nullptr;
  engine::Node* media = nullptr;
  engine::Node* low = nullptr;

  void Start() override;
};

// Keeps its object's scale a multiple of its parent's, per axis.
class ScaleWithParent : public engine::Component {
 public:
  void Start() override;
  void Update() override;

 private:
  engine::Vector3 start_ = engine::Vector3::one();
};

}  // namespace Orvane
