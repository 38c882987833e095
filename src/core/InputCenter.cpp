/*
 * Reads the engine's current touches and converts the first one's screen position into the main
 * canvas's local space. A zero result can also be a real touch at the local origin, so check
 * HaveTouch to tell them apart.
 */
#include "core/InputCenter.h"

#include "engine/input/PointerQueue.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

bool InputCenter::HaveTouch() { return !engine::input::PointerQueue::Touches().empty(); }

engine::Vector3 InputCenter::TouchPos() {
  const auto& touches = engine::input::PointerQueue::Touches();
  if (touches.empty() || !mainCanvas) return {};
  const engine::Vector2 local = mainCanvas->ScreenToLocal(touches.front().position);
  return {local.x, local.y, 0.0f};
}

}  // namespace Orvane
