#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Text;
}

namespace Orvane {

// One floating gold number: it rises over the scene point where a ticket was paid, stays over
// that point while the camera moves, and fades; a coin burst plays at the point.
class NumTween : public engine::Component {
 public:
  static constexpr const char* kGoldEffect = "SceneGoldEffect";

  engine::ui::Text* text = nullptr;
  // A darker copy under the label that keeps it readable over light scenery; fades with it.
  engine::ui::Text* shadow = nullptr;
  engine::Node* rectTransform = nullptr;
  engine::Node* Move = nullptr;
  // The world anchor the label follows (a node of the 3-D scene).
  engine::Node* MovePos = nullptr;
  engine::Node* rect = nullptr;
  bool tweenFinish = true;

  void Play(int id, const std::string& value, engine::Vector3 world, engine::Color color);
  bool Finish() const { return tweenFinish; }

  void OnDestroy() override;

 private:
  void Place();
  engine::Node* Anchor();

  std::weak_ptr<const void> anchorLife_;
};

}  // namespace Orvane
