#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

// On a page button that opens a side feature: shows the button's red dot while that feature has
// something to collect (a reached task or a finished group's box, the wheel's free spin,
// today's sign-in reward), and takes the sign-in button away once the calendar is over.
class FeatureEntry : public engine::Component {
 public:
  enum class Kind { Tasks, LuckyWheel, SignIn };
  static constexpr float kRefreshSeconds = 0.5f;

  // Sets the feature and the red dot; works before and after the entry came alive.
  void Init(Kind what, engine::Node* dot);

  Kind kind = Kind::Tasks;
  engine::Node* redDot = nullptr;

  void OnEnable() override { Refresh(); }
  void Update() override;

  // Whether the feature has something to collect now.
  bool HasSomethingToCollect() const;
  void Refresh();

 private:
  float timer_ = 0.0f;
};

}  // namespace Orvane
