/*
 * Walks the root canvases and turns each graphic that shows into quads, triangles or text in the
 * draw list. For each one PaintCanvases pushes the mask, clip and grey state, sets the transform
 * found by PlacementOf, calls the painter for the graphic's kind and then undoes the state in
 * reverse order. Images and texts are laid out in an upright rectangle and leave turning and
 * mirroring to the transform. Particles and trails skip that step, because their points are
 * converted to surface pixels one by one.
 */
#include "engine/platform/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/Trail.h"
#include "engine/platform/SoftDisc.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::platform {

namespace {

// Screen rectangles (origin bottom left, y up) to surface pixels (origin top left, y down).
PixelRect ToPixels(const ui::Rect& r) {
  // The top edge in y-up terms is y + height, so that is what gets subtracted: on a screen 960
  // high, a rectangle at y 100 with height 50 starts at pixel row 810.
  const float h = static_cast<float>(input::Screen::Height());
  return {r.x, h - r.y - r.height, r.width, r.height};
}

Vector2 ToPixels(const Vector3& screenPoint) {
  return {screenPoint.x, static_cast<float>(input::Screen::Height()) - screenPoint.y};
}

// Where a graphic is drawn: its rectangle laid out upright and the map from there onto the
// surface. An upright, unmirrored node keeps its surface rectangle and needs no map.
struct Placement {
  PixelRect rect;
  CanvasTransform transform;
};

// Empty when the rectangle has collapsed to a line or a point: it has no direction left to
// normalise, and the caller then draws nothing.
std::optional<Placement> PlacementOf(ui::RectTransform& rt) {
  // Corners lower-left, upper-left, upper-right, lower-right, in screen points.
  const auto c = rt.WorldCorners();
  // Three corners are enough, as they fix both edge directions and the origin of the map.
  const Vector2 lowerLeft = ToPixels(c[0]), upperLeft = ToPixels(c[1]);
  const Vector2 lowerRight = ToPixels(c[3]);
  const Vector2 across = lowerRight - lowerLeft, down = lowerLeft - upperLeft;
  // Far below a pixel: what a tween that ends at no rotation leaves.
  constexpr float kUpright = 1e-3f;
  Placement out;
  // The sign tests send mirrored nodes to the general path below, since an edge that runs
  // backwards can be just as level as an upright one.
  if (std::abs(across.y) < kUpright && std::abs(down.x) < kUpright && across.x > 0.0f &&
      down.y > 0.0f) {
    // The bounds of the four corners flatten a tilt below the threshold into an exact axis-aligned
    // rectangle.
    Vector2 lo{c[0].x, c[0].y}, hi = lo;
    for (const Vector3& p : c) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    out.rect = ToPixels(ui::Rect::MinMax(lo, hi));
    return out;
  }
  const float w = across.Magnitude(), h = down.Magnitude();
  if (w <= 0.0f || h <= 0.0f) return std::nullopt;
  out.rect = {0.0f, 0.0f, w, h};
  // Unit vectors along the width and down the height, then the top-left corner as origin. Being of
  // length one they only turn or mirror, so lengths in the local rectangle are already pixels. A
  // node turned a quarter counter-clockwise on screen gives across (0, -1) and down (1, 0).
  out.transform = {across.x / w, across.y / w, down.x / h, down.y / h, upperLeft.x, upperLeft.y};
  return out;
}

// Keeps the corner order of WorldCorners, so the points go round the rectangle and form a proper
// polygon for the stencil.
std::vector<Vector2> Outline(ui::RectTransform& rt) {
  std::vector<Vector2> out;
  for (const Vector3& corner : rt.WorldCorners()) out.push_back(ToPixels(corner));
  return out;
}

// A null texture means plain colour; the 0 to 1 defaults then keep the coordinate arithmetic of
// the painters valid. The texture is borrowed, not owned.
struct SpriteUv {
  const Texture* texture = nullptr;
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // top-left and bottom-right
  float texW = 1, texH = 1;
};

// A graphic without a sprite, or whose atlas page does not load, gets the defaults and is painted
// as a plain coloured shape.
SpriteUv UvOf(const ui::Sprite* sprite) {
  SpriteUv out;
  if (!sprite) return out;
  auto tex = Resources::Load<Texture>(sprite->texture);
  if (!tex) return out;
  out.texture = tex.get();
  out.texW = static_cast<float>(tex->Width());
  out.texH = static_cast<float>(tex->Height());
  const ui::Rect& r = sprite->rect;
  out.u0 = r.x / out.texW;
  out.u1 = (r.x + r.width) / out.texW;
  // Sprite rectangles count from the bottom of the page and v from its top. On a page 1024 high, a
  // sprite at y 768 with height 128 gets v0 = 0.125 and v1 = 0.25.
  out.v0 = (out.texH - r.y - r.height) / out.texH;
  out.v1 = (out.texH - r.y) / out.texH;
  return out;
}

// Nine quads on a grid of four x and four y lines: corners keep their size, edges stretch one way,
// the centre both ways. `scale` turns border widths into pixels. The sprite's width and height
// must not be zero, as the texture borders are divided by them.
void PaintSliced(CanvasDrawList& out, const PixelRect& px, const ui::Sprite& s, const SpriteUv& uv,
                 Color color, float scale) {
  // Borders shrink together when the rectangle is smaller than both of them.
  float l = s.borderLeft * scale, r = s.borderRight * scale;
  float t = s.borderTop * scale, b = s.borderBottom * scale;
  if (l + r > px.width && l + r > 0) {
    // Two borders of 20 in a width of 30 give k = 0.75, so each becomes 15 and the middle column
    // has no width. Width and height are treated separately.
    const float k = px.width / (l + r);
    l *= k;
    r *= k;
  }
  if (t + b > px.height && t + b > 0) {
    const float k = px.height / (t + b);
    t *= k;
    b *= k;
  }
  const float xs[4] = {px.x, px.x + l, px.x + px.width - r, px.x + px.width};
  const float ys[4] = {px.y, px.y + t, px.y + px.height - b, px.y + px.height};
  const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
  const float w = s.rect.width, h = s.rect.height;
  // Texture lines use the unscaled borders, so a border that was shrunk above is squeezed as a
  // whole and not cropped.
  const float us[4] = {uv.u0, uv.u0 + du * s.borderLeft / w, uv.u1 - du * s.borderRight / w, uv.u1};
  const float vs[4] = {uv.v0, uv.v0 + dv * s.borderTop / h, uv.v1 - dv * s.borderBottom / h, uv.v1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i)
      out.AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, color, uv.texture, us[i],
                  vs[j], us[i + 1], vs[j + 1]);
}

// A radial sweep as a triangle fan from the pivot of the sweep, its rim projected onto the
// rectangle's edge.
void PaintRadial(CanvasDrawList& out, const PixelRect& px, const SpriteUv& uv, Color color,
                 const ui::Image& img) {
  // Each method sets three things: how far a full sweep goes, where its pivot lies and at which
  // angle it starts. Masking the origin with 3 keeps the table index in range for whatever value
  // it holds.
  float span = 360.0f;
  // Pivot as fractions of the rectangle (x right, y down) and the start angle (0 = up,
  // growing clockwise on screen).
  float cx = 0.5f, cy = 0.5f, start = 180.0f;
  const int o = img.fillOrigin;
  if (img.fillMethod == ui::Image::FillMethod::Radial360) {
    const float starts[4] = {180.0f, 270.0f, 0.0f, 90.0f};  // bottom, left, top, right
    start = starts[o & 3];
  } else if (img.fillMethod == ui::Image::FillMethod::Radial180) {
    span = 180.0f;
    // The pivot is the middle of the bottom, left, top or right edge. From the bottom one the
    // sweep starts at 270 (left) and passes over the top to the right.
    const float pcx[4] = {0.5f, 0.0f, 0.5f, 1.0f}, pcy[4] = {1.0f, 0.5f, 0.0f, 0.5f};
    const float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    cx = pcx[o & 3];
    cy = pcy[o & 3];
    start = starts[o & 3];
    // Counter-clockwise covers the same half from its other end: for the bottom pivot from 450,
    // which is right, back to 270.
    if (!img.fillClockwise) start += 180.0f;
  } else {
    span = 90.0f;
    // The pivot is a corner: bottom left, top left, top right, bottom right. From the bottom left
    // the sweep goes from 0 (up) to 90 (right), or from 90 back to 0 when counter-clockwise.
    const float pcx[4] = {0.0f, 0.0f, 1.0f, 1.0f}, pcy[4] = {1.0f, 0.0f, 0.0f, 1.0f};
    const float starts[4] = {0.0f, 90.0f, 180.0f, 270.0f};
    cx = pcx[o & 3];
    cy = pcy[o & 3];
    start = starts[o & 3];
    if (!img.fillClockwise) start += 90.0f;
  }
  const float sweep = span * img.FillAmount();
  if (sweep <= 0.0f) return;
  const float dir = img.fillClockwise ? 1.0f : -1.0f;
  const Vector2 centre{px.x + px.width * cx, px.y + px.height * cy};
  // Casts a ray from the pivot and stops at the nearest edge it heads for. The 1e-6 margin matters
  // when the ray runs along the edge that holds the pivot: rounding may tip it slightly outwards,
  // and that edge, at distance 0, would then pull the point back onto the pivot.
  auto rim = [&](float deg) {
    const float a = deg * Mathf::Deg2Rad;
    const float dx = std::sin(a), dy = -std::cos(a);
    float t = 1e9f;
    if (dx > 1e-6f) t = std::min(t, (px.x + px.width - centre.x) / dx);
    if (dx < -1e-6f) t = std::min(t, (px.x - centre.x) / dx);
    if (dy > 1e-6f) t = std::min(t, (px.y + px.height - centre.y) / dy);
    if (dy < -1e-6f) t = std::min(t, (px.y - centre.y) / dy);
    return Vector2{centre.x + dx * t, centre.y + dy * t};
  };
  // Texture coordinates follow from the position inside the full rectangle, so the picture stands
  // still while the sweep uncovers it.
  auto vertex = [&](Vector2 p) {
    const float fx = (p.x - px.x) / px.width, fy = (p.y - px.y) / px.height;
    return CanvasVertex{p.x, p.y, uv.u0 + (uv.u1 - uv.u0) * fx, uv.v0 + (uv.v1 - uv.v0) * fy,
                        color};
  };
  std::vector<CanvasVertex> verts{vertex(centre)};
  std::vector<std::uint32_t> idx;
  // One step for every 3 degrees begun, and at least two: a sweep of 90 degrees makes 30
  // triangles.
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 3.0f)));
  for (int i = 0; i <= steps; ++i) {
    verts.push_back(
        vertex(rim(start + dir * sweep * static_cast<float>(i) / static_cast<float>(steps))));
    if (i > 0) {
      // Vertex 0 is the pivot, so each new rim point closes a triangle with it and the rim point
      // before.
      const auto k = static_cast<std::uint32_t>(verts.size() - 1);
      idx.insert(idx.end(), {0u, k - 1, k});
    }
  }
  out.AddTriangles(verts, idx, uv.texture);
}

// The aspect fit comes first, so that slicing and filling work on the fitted rectangle. A sliced
// image without a sprite or without borders falls through to the plain quad at the end.
void PaintImage(CanvasDrawList& out, ui::Image& img, const PixelRect& px, Color color,
                float scale) {
  const ui::Sprite* sprite = img.GetSprite().get();
  const SpriteUv uv = UvOf(sprite);
  PixelRect r = px;
  if (img.preserveAspect && sprite && sprite->rect.width > 0 && sprite->rect.height > 0) {
    const float aspect = sprite->rect.width / sprite->rect.height;
    // A square sprite in a 200 by 100 rectangle has ratio 2 against aspect 1: it becomes 100 wide
    // and moves right by 50 to stay centred.
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      const float h = r.width / aspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  using Type = ui::Image::Type;
  using Fill = ui::Image::FillMethod;
  if (img.type == Type::Sliced && sprite &&
      (sprite->borderLeft + sprite->borderRight + sprite->borderTop + sprite->borderBottom) > 0) {
    PaintSliced(out, r, *sprite, uv, color, scale);
    return;
  }
  if (img.type == Type::Filled) {
    if (img.fillMethod == Fill::Horizontal || img.fillMethod == Fill::Vertical) {
      // Position and texture are cut by the same fractions, so a partly filled image is uncovered,
      // not squeezed. 1 - f.y - f.height turns the bottom-up fraction into a top-down one: with
      // f.y = 0 and f.height = 0.25 the part starts three quarters of the way down.
      const ui::Rect f = img.FilledFraction();  // from the lower-left corner, y up
      const PixelRect part{r.x + r.width * f.x, r.y + r.height * (1.0f - f.y - f.height),
                           r.width * f.width, r.height * f.height};
      const float du = uv.u1 - uv.u0, dv = uv.v1 - uv.v0;
      out.AddQuad(part, color, uv.texture, uv.u0 + du * f.x, uv.v0 + dv * (1.0f - f.y - f.height),
                  uv.u0 + du * (f.x + f.width), uv.v0 + dv * (1.0f - f.y));
    } else {
      PaintRadial(out, r, uv, color, img);
    }
    return;
  }
  out.AddQuad(r, color, uv.texture, uv.u0, uv.v0, uv.u1, uv.v1);
}

// Particles as soft discs turned by their rotation, the trail as a ribbon that thins and fades
// with age; both in screen pixels already.
void PaintParticles(CanvasDrawList& out, ui::CanvasParticles& g, Color tint) {
  Node& n = g.node();
  const Texture* disc = SoftDiscTexture().get();
  auto* emitter = n.GetComponent<particles::ParticleEmitter>();
  if (emitter && emitter->Enabled() && emitter->ParticleCount() > 0) {
    std::vector<CanvasVertex> verts;
    std::vector<std::uint32_t> idx;
    for (const particles::Particle& p : emitter->Particles()) {
      const Vector2 c = ToPixels(p.position);
      // `r` reaches from the centre to the right side and `u` to the top, each half the particle's
      // size long; the four corners are sums and differences of them.
      const float a = p.rotation * Mathf::Deg2Rad, h = p.size * 0.5f;
      // Counter-clockwise on screen, that is clockwise in surface pixels (y down).
      const Vector2 r{std::cos(a) * h, -std::sin(a) * h}, u{-std::sin(a) * h, -std::cos(a) * h};
      const Color col = p.color * tint;
      // Taken before the four corners are added, so it is the index of the first of them. The
      // whole emitter goes out as one batch with the disc texture.
      const auto base = static_cast<std::uint32_t>(verts.size());
      verts.push_back({c.x - r.x - u.x, c.y - r.y - u.y, 0, 1, col});
      verts.push_back({c.x + r.x - u.x, c.y + r.y - u.y, 1, 1, col});
      verts.push_back({c.x + r.x + u.x, c.y + r.y + u.y, 1, 0, col});
      verts.push_back({c.x - r.x + u.x, c.y - r.y + u.y, 0, 0, col});
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    out.AddTriangles(verts, idx, disc);
  }
  auto* trail = n.GetComponent<particles::Trail>();
  // A ribbon needs at least one segment, hence two points.
  if (trail && trail->Enabled() && trail->Points().size() >= 2) {
    const auto& pts = trail->Points();
    const float width = trail->WorldWidth();
    std::vector<CanvasVertex> verts;
    std::vector<std::uint32_t> idx;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      const Vector2 here = ToPixels(pts[i].position);
      // The direction at a point runs from its predecessor to its successor, which shares the bend
      // between both segments; at the ends the point itself stands in for the missing neighbour.
      const Vector2 dir = ToPixels(pts[std::min(i + 1, pts.size() - 1)].position) -
                          ToPixels(pts[i == 0 ? 0 : i - 1].position);
      const float len = dir.Magnitude();
      // Falls from 1 for a new point to 0 at the trail's full age: age 0.5 of time 2 leaves 0.75.
      // A time of zero or less means no fading and avoids the division.
      const float life =
          trail->time > 0.0f ? std::clamp(1.0f - pts[i].age / trail->time, 0.0f, 1.0f) : 1.0f;
      // At right angles to the direction, half the width long and thinned by age. Neighbours at
      // the same spot give no direction, and the ribbon pinches to a point there.
      const Vector2 side =
          len > 0.0f ? Vector2{-dir.y / len, dir.x / len} * (width * 0.5f * life) : Vector2{};
      Color col = trail->color * tint;
      col.a *= life;
      verts.push_back({here.x - side.x, here.y - side.y, 0, 0, col});
      verts.push_back({here.x + side.x, here.y + side.y, 1, 0, col});
      if (i + 1 < pts.size()) {
        // Point i owns vertices 2i and 2i + 1, so two triangles join this pair to the next one,
        // which the following pass adds.
        const auto k = static_cast<std::uint32_t>(i * 2);
        idx.insert(idx.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
      }
    }
    out.AddTriangles(verts, idx, nullptr);
  }
}

// Pixels per canvas unit of a graphic: the canvas's scale times the node's own scale (with its
// parents' below the canvas, whose root node carries the canvas's scale). A node at scale one
// gets the canvas's scale exactly.
float PixelsPerUnit(const Node& node, float canvasScale) {
  // The vertical scale stands for the whole node; a mirrored node has a negative one, hence the
  // absolute value.
  const float ratio = std::abs(node.LossyScale().y);
  // Rounding in the product of the parents' scales is snapped away here, because PaintText
  // compares the two scales exactly to decide whether glyphs need a raster size of their own.
  return std::abs(ratio - canvasScale) <= 1e-4f * canvasScale ? canvasScale : ratio;
}

// `scale` gives the size of the text on the surface, `canvasScale` the size it would have on an
// unscaled node.
void PaintText(CanvasDrawList& out, ui::Text& text, const PixelRect& px, float canvasScale,
               float scale) {
  // Below a pixel a glyph is nothing to see (a window popping up from zero).
  if (scale * static_cast<float>(text.fontSize) < 1.0f) return;
  const ui::TextLayout layout = text.Layout();
  if (layout.lines.empty()) return;
  CanvasText ct;
  ct.box = px;
  ct.fontSize = static_cast<float>(text.fontSize) * scale;
  ct.lineHeight = layout.lineHeight * scale;
  if (scale != canvasScale) {
    // A scaled node's glyphs are rasterised at the next quarter octave up of its scale.
    constexpr float kSteps = 4.0f;
    // A node at 1.5 times the canvas scale has log2 0.585, rounded up to 0.75, so glyphs are
    // rasterised at about 1.68 times and shrunk. A scale tween thus asks for at most four sizes
    // per doubling, and glyphs are not enlarged from a smaller raster.
    const float octaves = std::ceil(std::log2(scale / canvasScale) * kSteps) / kSteps;
    ct.rasterSize = static_cast<float>(text.fontSize) * canvasScale * std::exp2(octaves);
  }
  const Vector2 a = ui::AnchorFraction(text.alignment);
  ct.horizontal =
      a.x < 0.25f ? TextAlign::Start : (a.x > 0.75f ? TextAlign::End : TextAlign::Center);
  // The vertical fraction counts upwards while the text box starts at its top, so a high value
  // means Start.
  ct.vertical = a.y > 0.75f ? TextAlign::Start : (a.y < 0.25f ? TextAlign::End : TextAlign::Center);
  ct.bold = true;
  for (const auto& line : layout.lines) {
    // One span per run, so the colour can change within a line.
    auto& spans = ct.lines.emplace_back();
    for (const auto& run : line.runs) spans.push_back({run.text, text.RunColor(run)});
  }
  out.AddText(std::move(ct));
}

}  // namespace

void UiPainter::PaintCanvases(CanvasDrawList& out) {
  std::vector<ui::Graphic*> graphics;
  for (ui::Canvas* canvas : ui::Canvas::RootCanvases()) {
    // Refreshed before the scale and the graphics are read, so that both come from the updated
    // canvas.
    canvas->Refresh();
    const float scale = canvas->ScaleFactor();
    graphics.clear();
    canvas->CollectGraphics(graphics);
    for (ui::Graphic* g : graphics) {
      // A mask that hides its own graphic is only left out as a picture; the graphics below it
      // still ask for its shape through ClipRect or MaskRects.
      if (auto* mask = g->GetComponent<ui::Mask>(); mask && !mask->showMaskGraphic) continue;
      const Color color = g->FinalColor();
      if (color.a <= 0.0f) continue;
      // Masks above clip by their screen bounds (scissor); a hole cut by them needs their true
      // outline (stencil).
      std::vector<ui::RectTransform*> holes;
      std::optional<ui::Rect> clip;
      if (g->maskInverted)
        holes = g->MaskRects();
      else
        clip = g->ClipRect();
      // The outlines must be pushed before the inversion that acts on them. An inverted graphic
      // with no masks above it pushes neither and is drawn whole.
      for (ui::RectTransform* rt : holes) out.PushMask(Outline(*rt));
      if (!holes.empty()) out.PushInvertedMask();
      if (clip) out.PushClip(ToPixels(*clip));
      // The material is recognised by part of its name, in either spelling; the match is
      // case-sensitive.
      const bool grey = g->MaterialName().find("Gray") != std::string::npos ||
                        g->MaterialName().find("Grey") != std::string::npos;
      if (grey) out.PushGrey();
      // Tested before the placement, since particles do not depend on the node's rectangle and
      // would otherwise vanish with a collapsed one.
      if (auto* particles = dynamic_cast<ui::CanvasParticles*>(g)) {
        PaintParticles(out, *particles, color);
      } else if (const auto placed = PlacementOf(g->Rectangle())) {
        out.SetTransform(placed->transform);
        const float units = PixelsPerUnit(g->node(), scale);
        if (auto* img = dynamic_cast<ui::Image*>(g)) {
          PaintImage(out, *img, placed->rect, color, units);
        } else if (auto* text = dynamic_cast<ui::Text*>(g)) {
          PaintText(out, *text, placed->rect, scale, units);
        }
        // Reset before the next graphic, which may be a particle system that sets no transform of
        // its own.
        out.ResetTransform();
      }
      // Pops mirror the pushes in reverse and under the same conditions; a mismatch would leave
      // state behind for later graphics.
      if (grey) out.PopGrey();
      if (clip) out.PopClip();
      if (!holes.empty()) out.PopInvertedMask();
      for (std::size_t i = 0; i < holes.size(); ++i) out.PopMask();
    }
  }
}

}  // namespace engine::platform
