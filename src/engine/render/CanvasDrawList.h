#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle in surface pixels, origin at the top left, y down.
struct PixelRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  bool Contains(float px, float py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// An affine map of surface pixels: (x, y) to (a·x + c·y + tx, b·x + d·y + ty). A rotated,
// mirrored or sheared graphic is laid out in an upright frame and mapped onto the surface by one.
struct CanvasTransform {
  float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
  bool IsIdentity() const {
    return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && tx == 0.0f && ty == 0.0f;
  }
  Vector2 Apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
};

struct CanvasVertex {
  float x = 0.0f;  // surface pixels, origin top left
  float y = 0.0f;
  float u = 0.0f;
  float v = 0.0f;
  Color color = Color::white();
};

struct TextSpan {
  std::string text;  // UTF-8
  Color color = Color::white();
};

enum class TextAlign { Start, Center, End };

// One laid-out text box: lines of coloured spans (the UI toolkit wraps them), aligned inside
// the box.
struct CanvasText {
  std::vector<std::vector<TextSpan>> lines;
  PixelRect box;
  float fontSize = 32.0f;   // pixels
  float lineHeight = 0.0f;  // baseline to baseline in pixels; 0: 1.2 × fontSize
  // The size the glyphs are rasterised at, drawn scaled to fontSize; 0: fontSize. A label that
  // a scale tween grows takes a few of these sizes instead of a new one every frame.
  float rasterSize = 0.0f;
  TextAlign horizontal = TextAlign::Center;
  TextAlign vertical = TextAlign::Center;
  bool bold = false;
  // Maps the box and its lines onto the surface (identity: the box is in surface pixels).
  CanvasTransform transform{};
};

// The 2D layer drawn over the scene, in painter's order: the UI toolkit appends quads and text
// boxes; the renderer draws them with one draw per run of the same texture, clip and mask.
//
// Two kinds of cutting: clips are rectangles (the scissor test), masks are convex shapes (the
// stencil test). A draw inside n masks is shown where all n cover; an inverted one (a hole)
// where they do not all cover. A renderer clears the stencil to 0 at the start of the canvas;
// a MaskPush at depth d adds one where the stencil is d, its MaskPop removes it again, and a
// draw at depth n > 0 passes where the stencil equals n (or, inverted, does not).
class CanvasDrawList {
 public:
  struct Command {
    // MaskPush and MaskPop draw their geometry into the stencil only.
    enum class Kind { Geometry, Text, MaskPush, MaskPop } kind = Kind::Geometry;
    const Texture* texture = nullptr;  // nullptr: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clipped = false;
    PixelRect clip;
    bool grey = false;
    std::size_t text = 0;  // index into Texts() for Kind::Text
    // Masks in force; for MaskPush and MaskPop the depth before the command.
    int maskDepth = 0;
    bool maskInverted = false;  // shown outside the masks' common area (only with maskDepth > 0)
  };

  // Quad of `r` (axis-aligned unless a transform is set); uv (u0, v0) at the top left and
  // (u1, v1) at the bottom right.
  void AddQuad(const PixelRect& r, Color color, const Texture* texture = nullptr, float u0 = 0.0f,
               float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f);
  // Arbitrary triangles (filled images, particles); indices relative to `vertices`.
  void AddTriangles(const std::vector<CanvasVertex>& vertices,
                    const std::vector<std::uint32_t>& indices, const Texture* texture);
  void AddText(CanvasText text);

  // Quads, triangles and texts added from now on are mapped by `transform` (until reset).
  void SetTransform(const CanvasTransform& transform) { transform_ = transform; }
  void ResetTransform() { transform_ = {}; }

  // Everything added until the matching PopClip is cut to `clip` (intersected with the clip
  // already in force).
  void PushClip(const PixelRect& clip);
  void PopClip();
  // Everything added until the matching PopMask is shown only inside this convex polygon of
  // surface pixels (not transformed), and inside the masks already in force.
  void PushMask(const std::vector<Vector2>& polygon);
  void PopMask();
  // Draws added until the matching PopInvertedMask show only where the masks in force do not
  // all cover: the masks cut a hole in them.
  void PushInvertedMask();
  void PopInvertedMask();
  // Draws added until the matching PopGrey use the grey (desaturated) look.
  void PushGrey();
  void PopGrey();

  // Whether the draw of command `index` may show at surface point (x, y): what the scissor and
  // stencil tests of a renderer let through there. Lets tests and headless runs check clips and
  // holes without a GPU.
  bool ShownAt(std::size_t index, float x, float y) const;

  void Clear();
  bool Empty() const { return commands_.empty(); }
  const std::vector<Command>& Commands() const { return commands_; }
  const std::vector<CanvasVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  const std::vector<CanvasText>& Texts() const { return texts_; }

 private:
  Command& GeometryCommand(const Texture* texture);

  std::vector<Command> commands_;
  std::vector<CanvasVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<CanvasText> texts_;
  std::vector<PixelRect> clips_;
  std::vector<std::size_t> masks_;  // the MaskPush commands in force
  int inverted_ = 0;
  int grey_ = 0;
  CanvasTransform transform_;
};

}  // namespace engine
