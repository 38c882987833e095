#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

// The privacy gate: asks for the privacy consent until it is stored, then loads the main scene
// (build index 2) once. A refusal leaves the player here.
class StartLoading : public engine::Component {
 public:
  static constexpr int kMainSceneIndex = 2;

  void Start() override;
  void Update() override;

  bool loaded = false;
};

}  // namespace Orvane
