#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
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
  TextAlign horizontal = TextAlign::Center;
  TextAlign vertical = TextAlign::Center;
  bool bold = false;
};

// The 2D layer drawn over the scene, in painter's order: the UI toolkit appends quads and text
// boxes; the renderer draws them with one draw per run of the same texture and clip.
class CanvasDrawList {
 public:
  struct Command {
    enum class Kind { Geometry, Text } kind = Kind::Geometry;
    const Texture* texture = nullptr;  // nullptr: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clipped = false;
    PixelRect clip;
    bool grey = false;
    std::size_t text = 0;  // index into Texts() for Kind::Text
  };

  // Axis-aligned quad; uv (u0, v0) at the top left and (u1, v1) at the bottom right.
  void AddQuad(const PixelRect& r, Color color, const Texture* texture = nullptr, float u0 = 0.0f,
               float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f);
  // Arbitrary triangles (filled images, rotated quads); indices relative to `vertices`.
  void AddTriangles(const std::vector<CanvasVertex>& vertices,
                    const std::vector<std::uint32_t>& indices, const Texture* texture);
  void AddText(CanvasText text);

  // Everything added until the matching PopClip is cut to `clip` (intersected with the clip
  // already in force): masks.
  void PushClip(const PixelRect& clip);
  void PopClip();
  // Draws added until the matching PopGrey use the grey (desaturated) look.
  void PushGrey();
  void PopGrey();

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
  int grey_ = 0;
};

}  // namespace engine
