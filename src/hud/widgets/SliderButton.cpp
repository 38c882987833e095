/*
 * Show swaps the sprite at once and moves the knob either directly or by a tween.
 */
#include "hud/widgets/SliderButton.h"

#include "core/UIRes.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Image.h"

namespace Orvane {

void SliderButton::Show(bool open, bool tween) {
  if (engine::ui::Image* image = buttonImage.Get()) {
    image->SetSprite(UIRes::LoadSpriteResources(open ? buttonOpenSprite : buttonCloseSprite, true));
  }
  engine::Node* knob = slider.Get();
  if (!knob) return;
  const engine::Vector3 to = open ? sliderOpenLocalPos : sliderCloseLocalPos;
  if (!tween) {
    // A slide still running would carry the knob away from this position again.
    m_tween.Kill();
    knob->SetLocalPosition(to);
    return;
  }
  // Stopped first, so that two slides do not pull at the knob.
  m_tween.Kill();
  m_tween = engine::tween::LocalMove(*knob, to, tweenDuration).OnComplete([this] { m_tween = {}; });
}

}  // namespace Orvane
