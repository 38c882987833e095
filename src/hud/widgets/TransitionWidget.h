#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Image;
}

namespace Orvane {

// Fades its own image in or out over a second (a full-screen transition).
class TransitionWidget : public engine::Component {
 public:
  void Show();
  void Hide();
  // Opaque at once.
  void SetValue(float n);

 private:
  engine::ui::Image* OwnImage();

  engine::ui::TrackedRef<engine::ui::Image> m_Image;
};

}  // namespace Orvane
