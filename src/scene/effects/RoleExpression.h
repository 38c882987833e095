#pragma once

#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
}

namespace Orvane {

class SceneCustomer;

// A mood bubble over a visitor figure: it pops up, follows the figure for a few seconds and
// shrinks away.
class RoleExpression : public engine::Component {
 public:
  static constexpr float kPopSeconds = 0.3f;
  static constexpr float kHoldSeconds = 4.4f;

  engine::Node* rectTransform = nullptr;
  engine::Node* rectScale = nullptr;
  engine::Node* rect = nullptr;
  engine::ui::Image* Icon = nullptr;
  bool tweenFinish = true;
  SceneCustomer* customer = nullptr;
  engine::Vector2 v{0.0f, 100.0f};

  void SetDate(SceneCustomer& figure);
  bool Finish() const { return tweenFinish; }
  void LateUpdate() override;

 private:
  std::weak_ptr<const void> customerLife_;
};

}  // namespace Orvane
