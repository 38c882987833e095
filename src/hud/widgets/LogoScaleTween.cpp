/*
 * Keeps one endless scale tween, which Play creates or restarts and Stop pauses.
 */
#include "hud/widgets/LogoScaleTween.h"

#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"

namespace Orvane {

void LogoScaleTween::Play() {
  if (!m_tween.IsActive()) {
    // With auto-kill off, the paused tween stays alive for the next Play to restart.
    m_tween = engine::tween::Scale(node(), 0.7f, 0.4f)
                  .SetLoops(-1, engine::tween::LoopType::Restart)
                  .SetAutoKill(false);
  }
  if (!m_tween.IsPlaying()) m_tween.Restart();
  node().SetActive(true);
}

void LogoScaleTween::Stop() {
  m_tween.Pause();
  node().SetLocalScale(engine::Vector3::one());
  if (hideOnStop) node().SetActive(false);
}

}  // namespace Orvane
