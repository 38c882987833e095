/*
 * Show and Hide set the starting alpha before they fade, so the fade covers the full range
 * whatever was visible before. The image is looked up on first use and kept; on a node without one
 * the calls do nothing.
 */
#include "hud/widgets/TransitionWidget.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace Orvane {

engine::ui::Image* TransitionWidget::OwnImage() {
  if (!m_Image) m_Image = node().GetComponent<engine::ui::Image>();
  return m_Image.Get();
}

void TransitionWidget::Show() {
  if (engine::ui::Image* image = OwnImage()) {
    image->color.a = 0.0f;
    engine::ui::Fade(*image, 1.0f, 1.0f);
  }
}

void TransitionWidget::Hide() {
  if (engine::ui::Image* image = OwnImage()) {
    image->color.a = 1.0f;
    engine::ui::Fade(*image, 0.0f, 1.0f);
  }
}

void TransitionWidget::SetValue(float /*n*/) {
  if (engine::ui::Image* image = OwnImage()) image->color.a = 1.0f;
}

}  // namespace Orvane
