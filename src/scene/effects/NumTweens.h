#pragma once

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

class NumTween;

// The layer of floating gold numbers ("+12.5K") over the scene, hosted by the main page: a
// number rises where a ticket is paid, if that point is on screen.
class NumTweens : public engine::Component {
 public:
  // How far outside the layer a pay point may lie and still show its number.
  static constexpr float kMargin = 30.0f;

  static constexpr const char* kTemplate = "NumTween";

  engine::Node* rect = nullptr;
  // The widget a number is made from ("UI/Widgets/" + name).
  std::string numTemplate = kTemplate;
  std::vector<NumTween*> m_inViewNum;
  std::vector<NumTween*> m_pooledNum;

  void AddListening();
  void RemoveListening();
  void ShowNumTween(engine::Vector3 world, std::string value, int id);
  void Update() override;
  void OnDestroy() override { RemoveListening(); }

 private:
  NumTween* Take();

  engine::Connection listening_;
};

}  // namespace Orvane
