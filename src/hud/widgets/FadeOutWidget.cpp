/*
 * Show activates the node and fades its canvas group from 0 to 1; Hide fades it back to 0.
 */
#include "hud/widgets/FadeOutWidget.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace Orvane {

engine::ui::CanvasGroup* FadeOutWidget::Group() {
  if (!m_group) m_group = node().GetComponentInChildren<engine::ui::CanvasGroup>(true);
  return m_group.Get();
}

void FadeOutWidget::Show(float delay) {
  node().SetActive(true);
  if (engine::ui::CanvasGroup* group = Group()) {
    group->alpha = 0.0f;
    engine::ui::Fade(*group, 1.0f, 0.2f).SetDelay(delay);
  }
  // Runs as soon as the fade has been started, whereas OnHide waits for the end of its fade when
  // there is a group.
  OnShow();
}

void FadeOutWidget::Hide() {
  engine::ui::CanvasGroup* group = Group();
  if (!group) {
    OnHide();
    return;
  }
  engine::ui::Fade(*group, 0.0f, 0.3f).OnComplete([this] { OnHide(); });
}

}  // namespace Orvane
