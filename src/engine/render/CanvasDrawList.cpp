#include "engine/render/CanvasDrawList.h"

#include <algorithm>

namespace engine {

namespace {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.width, b.x + b.width);
  const float y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool SameClip(const CanvasDrawList::Command& c, bool clipped, const PixelRect& clip) {
  if (c.clipped != clipped) return false;
  return !clipped || (c.clip.x == clip.x && c.clip.y == clip.y && c.clip.width == clip.width &&
                      c.clip.height == clip.height);
}

}  // namespace

CanvasDrawList::Command& CanvasDrawList::GeometryCommand(const Texture* texture) {
  const bool clipped = !clips_.empty();
  const PixelRect clip = clipped ? clips_.back() : PixelRect{};
  const bool grey = grey_ > 0;
  if (!commands_.empty()) {
    Command& last = commands_.back();
    if (last.kind == Command::Kind::Geometry && last.texture == texture && last.grey == grey &&
        SameClip(last, clipped, clip))
      return last;
  }
  Command c;
  c.texture = texture;
  c.firstIndex = static_cast<std::uint32_t>(indices_.size());
  c.clipped = clipped;
  c.clip = clip;
  c.grey = grey;
  commands_.push_back(c);
  return commands_.back();
}

void CanvasDrawList::AddQuad(const PixelRect& r, Color color, const Texture* texture, float u0,
                             float v0, float u1, float v1) {
  if (color.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  Command& c = GeometryCommand(texture);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.push_back({r.x, r.y, u0, v0, color});
  vertices_.push_back({r.x + r.width, r.y, u1, v0, color});
  vertices_.push_back({r.x + r.width, r.y + r.height, u1, v1, color});
  vertices_.push_back({r.x, r.y + r.height, u0, v1, color});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  c.indexCount += 6;
}

void CanvasDrawList::AddTriangles(const std::vector<CanvasVertex>& vertices,
                                  const std::vector<std::uint32_t>& indices,
                                  const Texture* texture) {
  if (indices.empty()) return;
  Command& c = GeometryCommand(texture);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  for (auto i : indices) indices_.push_back(base + i);
  c.indexCount += static_cast<std::uint32_t>(indices.size());
}

void CanvasDrawList::AddText(CanvasText text) {
  if (text.lines.empty()) return;
  Command c;
  c.kind = Command::Kind::Text;
  c.clipped = !clips_.empty();
  if (c.clipped) c.clip = clips_.back();
  c.grey = grey_ > 0;
  c.text = texts_.size();
  texts_.push_back(std::move(text));
  commands_.push_back(c);
}

void CanvasDrawList::PushClip(const PixelRect& clip) {
  clips_.push_back(clips_.empty() ? clip : Intersect(clips_.back(), clip));
}

void CanvasDrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void CanvasDrawList::PushGrey() { ++grey_; }
void CanvasDrawList::PopGrey() { grey_ = std::max(0, grey_ - 1); }

void CanvasDrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  texts_.clear();
  clips_.clear();
  grey_ = 0;
}

}  // namespace engine
