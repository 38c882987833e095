#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace Orvane {

// Makes a model glow and fade in a loop (a thing that can be tapped or was just bought): the
// emission of every renderer under it rises to kPeak times its own and back, half a second
// each way.
class MatFlash : public engine::Component {
 public:
  static constexpr float kPeak = 7.0f;
  static constexpr float kHalfSeconds = 0.5f;

  std::vector<engine::MeshRenderer*> renderers;
  std::vector<engine::Color> initial;

  void Start() override;
  void Play();
  void Stop();
  bool Playing() const { return playing_; }
  void Update() override;

 private:
  void Collect();
  void Apply(float value);

  bool playing_ = false;
  float time_ = 0.0f;
};

}  // namespace Orvane
