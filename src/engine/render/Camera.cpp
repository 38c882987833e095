/*
 * Picks the main camera and converts points between world, viewport and screen. Going out, a world
 * point passes through the view and projection matrices to viewport units, then through the
 * camera's rect to surface pixels. Coming back, a pixel becomes a viewport point and then a ray,
 * since a flat point alone has no depth.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace engine {

Camera* Camera::Main() {
  const auto& all = ComponentRegistry<Camera>::All();
  // Marked cameras get a full pass of their own first, so a mark beats the name whatever the
  // enabling order.
  for (Camera* c : all)
    if (c->main_) return c;
  for (Camera* c : all)
    if (c->node().Name() == kMainCameraName) return c;
  return all.empty() ? nullptr : all.front();
}

void Camera::OnEnable() { ComponentRegistry<Camera>::Add(this); }
void Camera::OnDisable() { ComponentRegistry<Camera>::Remove(this); }

// At least one pixel, which keeps the division in Aspect() valid when the surface or rect is
// empty.
int Camera::PixelWidth() const {
  return std::max(
      1, static_cast<int>(std::lround(static_cast<float>(input::Screen::Width()) * rect.width)));
}

int Camera::PixelHeight() const {
  return std::max(
      1, static_cast<int>(std::lround(static_cast<float>(input::Screen::Height()) * rect.height)));
}

float Camera::Aspect() const {
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

// Built with unit scale, so a scaled node does not stretch the view or the distances measured in
// it.
Matrix4x4 Camera::WorldToCameraMatrix() const {
  return Matrix4x4::TRS(node().Position(), node().Rotation(), Vector3::one()).Inverse();
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (orthographic) {
    const float h = orthographicSize;
    const float w = h * Aspect();
    return Matrix4x4::Orthographic(-w, w, -h, h, nearClipPlane, farClipPlane);
  }
  return Matrix4x4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = WorldToCameraMatrix().MultiplyPoint3x4(world);
  const Vector3 ndc = ProjectionMatrix().MultiplyPoint(view);
  // Maps -1..1 to 0..1, so 0.5 becomes 0.75; z is taken from view space to stay a distance in
  // world units.
  return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  const float sw = static_cast<float>(input::Screen::Width());
  const float sh = static_cast<float>(input::Screen::Height());
  return {(rect.x + v.x * rect.width) * sw, (rect.y + v.y * rect.height) * sh, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Ray ray = ViewportPointToRay({viewport.x, viewport.y});
  // z is the distance along the camera's forward axis, not along the ray.
  const float along = Vector3::Dot(ray.direction, node().Forward());
  // A direction 60 degrees off the axis has along = 0.5, so a depth of 10 needs 20 units along the
  // ray.
  return ray.GetPoint(along > 1e-6f ? viewport.z / along : viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 v = ScreenToViewport({screen.x, screen.y});
  return ViewportToWorldPoint({v.x, v.y, screen.z});
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  const Matrix4x4 camToWorld = Matrix4x4::TRS(node().Position(), node().Rotation(), Vector3::one());
  const float nx = viewport.x * 2.0f - 1.0f;
  const float ny = viewport.y * 2.0f - 1.0f;
  if (orthographic) {
    const float h = orthographicSize;
    // Orthographic rays are parallel: the viewport point shifts the origin, not the direction.
    const Vector3 local{nx * h * Aspect(), ny * h, 0.0f};
    return {camToWorld.MultiplyPoint3x4(local), node().Forward()};
  }
  // Half the view height at distance 1; a 90 degree field of view gives 1.
  const float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
  const Vector3 dirLocal{nx * t * Aspect(), ny * t, 1.0f};
  return {node().Position(), camToWorld.MultiplyVector(dirLocal).Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return ViewportPointToRay(ScreenToViewport(screen));
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
  const float sw = static_cast<float>(input::Screen::Width());
  const float sh = static_cast<float>(input::Screen::Height());
  return {(screen.x / sw - rect.x) / rect.width, (screen.y / sh - rect.y) / rect.height};
}

}  // namespace engine
