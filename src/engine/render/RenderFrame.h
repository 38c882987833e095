#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasDrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// What one frame draws, built from the scene by RenderFrameBuilder and handed to a Renderer.
// Pointers refer to scene-owned meshes and materials and are valid until the scene changes.

struct MeshInstance {
  Matrix4x4 model;
  Color color;
  Color emission;
};

// Every visible renderer of one mesh with one material: one instanced draw.
struct MeshBatch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  std::vector<MeshInstance> instances;
  float distance = 0.0f;  // farthest instance from the eye; orders transparent batches
};

struct DynamicVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

// Geometry expanded on the CPU for this camera (billboards, ribbons): one draw each.
struct DynamicBatch {
  const Material* material = nullptr;
  std::vector<DynamicVertex> vertices;
  std::vector<std::uint32_t> indices;
  float distance = 0.0f;
};

struct LabelDraw {
  std::string text;
  Color color;
  Vector3 position;  // centre of the line
  Vector3 right;     // unit axes of the text plane
  Vector3 up;
  float height = 0.5f;
  bool bold = true;
  float distance = 0.0f;
};

struct CameraPass {
  Matrix4x4 view;
  Matrix4x4 projection;
  Vector3 eye;
  int viewportX = 0, viewportY = 0, viewportWidth = 1, viewportHeight = 1;  // bottom-left px
  CameraClear clear = CameraClear::Color;
  Color background;
  bool drawOverCanvas = false;
  std::vector<MeshBatch> opaque;
  std::vector<MeshBatch> transparent;  // far to near
  std::vector<DynamicBatch> dynamic;   // far to near
  std::vector<LabelDraw> labels;       // far to near
};

struct LightState {
  Vector3 direction{0.3f, -0.8f, 0.5f};
  Color color = Color::white();
  float intensity = 1.0f;
  Color ambient = Color::FromHex(0x8A9BB0);
  float softness = 0.35f;
};

struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  std::int64_t triangles = 0;
};

struct RenderFrame {
  int width = 1;
  int height = 1;
  LightState light;
  std::vector<CameraPass> passes;
  CanvasDrawList canvas;

  // The draws a renderer issues for this frame: one per batch, label and canvas command.
  RenderStats CountDraws() const;
};

}  // namespace engine
