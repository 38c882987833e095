/*
 * Sets the image's alpha to 1 or 0.5 and can punch the node's scale.
 */
#include "hud/widgets/AlphaButton.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Graphic.h"

namespace Orvane {

void AlphaButton::Change(bool show, bool tween) {
  startColor.a = show ? 1.0f : 0.5f;
  if (engine::ui::Graphic* image = alphaChangeImage.Get()) image->color = startColor;
  // Back to scale one first, so that a punch does not build on a half-finished one.
  node().SetLocalScale(engine::Vector3::one());
  if (tween) engine::tween::PunchScale(node(), {0.5f, 0.5f, 0.5f}, 0.2f, 1, 1.0f);
}

}  // namespace Orvane
