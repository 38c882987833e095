#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A rectangle in normalised viewport units (0..1, origin bottom left).
struct ViewportRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 1.0f;
  float height = 1.0f;
};

enum class CameraClear { Color, DepthOnly, Nothing };

// Looks along its node's forward (+z) axis. Screen points are in pixels of the drawing surface
// (input::Screen) with the origin at the bottom left and z the distance in front of the camera
// along its forward axis, as a game-engine user expects; viewport points are the same in 0..1.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view height in world units
  Color backgroundColor = Color::FromHex(0x3FB6C8);
  CameraClear clearFlags = CameraClear::Color;
  std::uint32_t cullingMask = 0xFFFFFFFFu;  // bit n draws layer n
  float depth = 0.0f;                       // cameras draw in rising depth order
  ViewportRect rect;
  // Draws after the UI canvas (model previews inside windows).
  bool drawOverCanvas = false;

  static constexpr const char* kMainCameraName = "Main Camera";
  // The enabled camera marked main, else the one on a node named "Main Camera", else the first
  // enabled camera; nullptr when there is none.
  static Camera* Main();
  void SetMain(bool main) { main_ = main; }
  bool IsMain() const { return main_; }

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;
  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
  }

  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;
  Matrix4x4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Ray ViewportPointToRay(Vector2 viewport) const;
  Ray ScreenPointToRay(Vector2 screen) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector2 ScreenToViewport(Vector2 screen) const;
  bool main_ = false;
};

}  // namespace engine
