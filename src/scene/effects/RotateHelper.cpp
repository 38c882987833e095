/*
 * Runs an endless spin at constant speed, with spin_ as the handle for ending it.
 */
#include "scene/effects/RotateHelper.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

namespace Orvane {

void RotateHelper::PlayRotate() {
  // A second call replaces the spin instead of adding another.
  spin_.Kill();
  spin_ = engine::tween::LocalRotateBy(node(), rotation, duration)
              .SetEase(engine::tween::Ease::Linear)
              .SetLoops(-1, engine::tween::LoopType::Restart);
}

}  // namespace Orvane
