#pragma once

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
}

namespace Orvane {

// A button of the main page that opens one side feature, with a red dot while that feature has
// something to collect: a reached task or a finished group's box, the wheel's free spin,
// today's sign-in reward. The sign-in button goes once the calendar is over.
class FeatureEntry : public engine::Component {
 public:
  enum class Kind { Tasks, LuckyWheel, SignIn };
  static constexpr float kRefreshSeconds = 0.5f;

  // Sets what the entry opens, its button and its red dot; works before and after the entry
  // came alive.
  void Init(Kind what, engine::ui::Button* clickable, engine::Node* dot);

  Kind kind = Kind::Tasks;
  engine::ui::Button* button = nullptr;
  engine::Node* redDot = nullptr;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Whether the feature has something to collect now.
  bool HasSomethingToCollect() const;
  void Refresh();

 private:
  void OnClick();

  float timer_ = 0.0f;
  engine::Connection clickToken_;
};

}  // namespace Orvane
