#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

namespace Orvane {

// Runs the bound callbacks when its component starts and whenever its object becomes active
// or inactive.
class RunOnMono : public engine::Component {
 public:
  engine::Delegate<void()> onStart;
  engine::Delegate<void()> onEnable;
  engine::Delegate<void()> onDisEnable;

  void Start() override { onStart.Invoke(); }
  void OnEnable() override { onEnable.Invoke(); }
  void OnDisable() override { onDisEnable.Invoke(); }
};

}  // namespace Orvane
