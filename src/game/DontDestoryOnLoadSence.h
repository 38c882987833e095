#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

// Keeps its object (its root) alive when scenes change.
class DontDestoryOnLoadSence : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace Orvane
