#include "hud/windows/dock/ManagerModelPreview.h"

#include <cmath>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"
#include "hud/windows/dock/UpgradeDockViewManagerItem.h"

namespace Orvane {

namespace {
// Above the canvas's own cameras and the scene's.
constexpr float kPreviewDepth = 10.0f;
}  // namespace

void ManagerModelPreview::Awake() {
  engine::Node* eye = node().CreateChild("PreviewCamera");
  eye->SetLocalPosition({0.0f, height, -distance});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->fieldOfView = fieldOfView;
  camera->nearClipPlane = 0.5f;
  camera->farClipPlane = distance * 3.0f;
  camera->depth = kPreviewDepth;
  camera->drawOverCanvas = true;
  camera->clearFlags = engine::CameraClear::DepthOnly;
  camera->cullingMask = 1u << static_cast<unsigned>(UpgradeDockViewManagerItem::kModelLayer);
  camera_ = camera;
}

void ManagerModelPreview::LateUpdate() {
  engine::Camera* camera = camera_.Get();
  if (!camera) return;
  const float w = static_cast<float>(engine::input::Screen::Width());
  const float h = static_cast<float>(engine::input::Screen::Height());
  if (w <= 0.0f || h <= 0.0f) return;
  // The canvas scales its tree in x and y only; the models and the camera need one scale on
  // every axis, or the framing would change with the screen size.
  const engine::Vector3 lossy = node().LossyScale();
  if (lossy.z > 0.0f && std::fabs(lossy.z - lossy.x) > 1e-4f * lossy.x) {
    engine::Vector3 local = node().LocalScale();
    local.z *= lossy.x / lossy.z;
    node().SetLocalScale(local);
  }
  const engine::ui::Rect r = engine::ui::RectTransform::Of(node())->ScreenRect();
  camera->rect = {r.x / w, r.y / h, r.width / w, r.height / h};
}

}  // namespace Orvane
