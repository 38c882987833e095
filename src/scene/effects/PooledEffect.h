#pragma once

#include "core/PooledObj.h"

namespace Orvane {

// A pooled effect that goes back to its pool whenever it is switched off (a one-shot effect
// switches itself off when it has played).
class PooledEffect : public PooledObj {
 public:
  void OnDisable() override;
};

}  // namespace Orvane
