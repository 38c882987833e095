#include <memory>

#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

// A tween that only waits: its delay is the whole point, its timeline has no length.
class WaitCore : public TweenCore {
 protected:
  void Render(float /*eased*/, int /*loopIndex*/) override {}
};

}  // namespace

Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
  Tween t = TweenManager::Current().Add(std::make_shared<WaitCore>());
  t.SetDelay(delay).SetEase(Ease::Linear).OnComplete(std::move(fn)).SetUpdate(ignoreTimeScale);
  return t;
}

}  // namespace engine::tween
