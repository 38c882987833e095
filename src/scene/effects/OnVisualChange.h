#pragma once

#include "engine/core/Connection.h"
#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace Orvane {

// Calls onAction when its object's renderer stops being seen by any camera.
class ExcuteOnInvisual : public engine::Component {
 public:
  engine::Delegate<void()> onAction;

  void Awake() override;

 private:
  engine::Connection visibility_;
};

// Reports each change of whether its object's renderer is seen by a camera.
class OnVisualChange : public engine::Component {
 public:
  engine::Delegate<void(bool)> OnVisibleChange;

  void Awake() override;

 private:
  engine::Connection visibility_;
};

}  // namespace Orvane
