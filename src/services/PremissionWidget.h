#pragma once

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

// The permission prompt: shows its panel when permissions were refused; its button asks again.
class PremissionWidget : public engine::Component {
 public:
  // The prompt's panel, normally inactive.
  engine::Node* child = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void Show();
  // The prompt's button.
  void OnClick();

 private:
  engine::Connection permissionError_;
};

}  // namespace Orvane
