#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class RoleExpression;
class SceneCustomer;

// The layer of mood bubbles over the visitor figures, hosted by the main page.
class RoleExpressions : public engine::Component {
 public:
  static constexpr const char* kTemplate = "RoleExpression";
  static constexpr float kMargin = 30.0f;

  // The widget a bubble is made from ("UI/Widgets/" + name).
  std::string roleExpression = kTemplate;
  engine::Node* rect = nullptr;
  std::vector<RoleExpression*> Exist;
  std::vector<RoleExpression*> UsablePool;

  void AddListening();
  void RemoveListening();
  void SetData(SceneCustomer* figure);
  void Update() override;
  void OnDestroy() override { RemoveListening(); }

 private:
  engine::Connection listening_;
};

}  // namespace Orvane
