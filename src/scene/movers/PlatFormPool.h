#pragma once

#include <deque>
#include <string>

#include "engine/scene/Node.h"

namespace Orvane {

// Free movers of one kind (T, with its driver Y) under one root. Movers are made on demand,
// named after their kind and a running number ("NodeMovePlatform0"), and never destroyed: a
// returned mover stays where it is, still active, until it is handed out again.
template <typename T, typename Y>
class PlatFormPool {
 public:
  explicit PlatFormPool(engine::Node* root) : pRoot(root) {}

  std::deque<T*> Pooled;
  engine::Node* pRoot = nullptr;
  int index = 0;

  T* GetPlatForm() {
    if (!Pooled.empty()) {
      T* free = Pooled.front();
      Pooled.pop_front();
      free->SetInPool(false);
      return free;
    }
    engine::Node* n = pRoot->CreateChild(std::string(T::kTypeName) + std::to_string(index));
    ++index;
    n->template AddComponent<Y>();
    T* mover = n->template AddComponent<T>();
    mover->Init();
    return mover;
  }

  void Reset(T* mover) {
    if (mover == nullptr || mover->InPool()) return;
    mover->SetInPool(true);
    Pooled.push_back(mover);
  }

  // Movers made so far (in use and free).
  int Created() const { return index; }
};

}  // namespace Orvane
