#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}

namespace Orvane {

class KTGameCtr;
class OVDecoration;

// The red dot on the page's decoration button: shown while some decoration of the place on
// screen is unlocked, below its last level and affordable (the hot-air balloon counts in
// parks only). Checked every half second.
class DecorationRedDot : public engine::Component {
 public:
  static constexpr float kPeriod = 0.5f;

  engine::ui::TrackedRef<engine::Node> RedDot;
  int ID = 0;
  float Timer = 0.0f;

  void InIt(KTGameCtr& game);
  // The place of a view index (1 the port, n ≥ 2 the park DefaultParkID[n − 2]).
  void SwitchFactory(int index);
  void Update() override;

 private:
  OVDecoration* Decorations() const;
  void Check();

  KTGameCtr* controller = nullptr;
};

}  // namespace Orvane
