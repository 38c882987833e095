#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

struct Billboard {
  Vector3 position;  // world space, or node space when the renderer is not in world space
  Vector2 size{1.0f, 1.0f};
  float rotation = 0.0f;  // degrees around the view axis
  Color color = Color::white();
};

// Camera-facing quads, one draw for all of them: particle systems write their live particles
// here every frame.
class BillboardRenderer : public Component {
 public:
  std::shared_ptr<Material> material;
  std::vector<Billboard> billboards;
  bool worldSpace = true;

  void OnEnable() override;
  void OnDisable() override;
};

struct RibbonPoint {
  Vector3 position;  // world space
  float width = 0.2f;
  Color color = Color::white();
};

// A camera-facing strip through points, oldest first: trails write their points here.
class RibbonRenderer : public Component {
 public:
  std::shared_ptr<Material> material;
  std::vector<RibbonPoint> points;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
