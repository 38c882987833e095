/*
 * Forwards the visibility signal of a MeshRenderer to delegates, one on hiding only and the other
 * on both changes.
 */
#include "scene/effects/OnVisualChange.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace Orvane {

void ExcuteOnInvisual::Awake() {
  // Without a MeshRenderer on this node nothing is subscribed, so hiding triggers no call.
  if (auto* renderer = node().GetComponent<engine::MeshRenderer>()) {
    visibility_ = renderer->visibilityChanged.Add([this](bool visible) {
      if (!visible) onAction.Invoke();
    });
  }
}

void OnVisualChange::Awake() {
  if (auto* renderer = node().GetComponent<engine::MeshRenderer>()) {
    visibility_ =
        renderer->visibilityChanged.Add([this](bool visible) { OnVisibleChange.Invoke(visible); });
  }
}

}  // namespace Orvane
