#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// A directional light shining along its node's forward axis, with the ambient term of the
// scene. The first enabled light lights the frame; without one a soft default light is used.
class Light : public Component {
 public:
  Color color = Color::white();
  float intensity = 1.0f;
  Color ambient = Color::FromHex(0x8A9BB0);
  // How much the lit side is brighter than the shaded side's ambient-only look (0..1).
  float softness = 0.35f;

  static Light* Main();
  Vector3 Direction() const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
