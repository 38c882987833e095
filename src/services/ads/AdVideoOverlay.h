#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Text;
}

namespace Orvane {

// The full-screen "video" of the desktop ad player: a countdown in real time and a close
// button. It reports once, watched to the end or closed early, then removes itself.
class AdVideoOverlay : public engine::Component {
 public:
  // Builds the overlay as a root of the persistent scene.
  static AdVideoOverlay* Create(float seconds, std::function<void(bool watched)> onEnd);

  void Update() override;
  float Remaining() const { return remaining_; }
  void SetPaused(bool paused) { paused_ = paused; }
  // The close button.
  void CloseEarly() { End(false); }
  // Drops the end report (its receiver is going away).
  void Forget() { onEnd_ = nullptr; }

 private:
  void End(bool watched);
  void ShowRemaining();

  float remaining_ = 0.0f;
  bool paused_ = false;
  bool ended_ = false;
  std::function<void(bool)> onEnd_;
  engine::ui::TrackedRef<engine::ui::Text> countdown_;
};

}  // namespace Orvane
