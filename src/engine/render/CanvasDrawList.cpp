/*
 * Records a canvas as a command list over shared vertex and index buffers. Each added draw takes a
 * snapshot of the clip, mask, inversion and grey state in force, so later pushes and pops do not
 * touch earlier commands. Quads and triangles extend the last command when its state matches;
 * texts and masks get commands of their own. ShownAt replays the recorded masks to answer what a
 * renderer would show at a point.
 */
#include "engine/render/CanvasDrawList.h"

#include <algorithm>

namespace engine {

namespace {

// Rectangles that do not overlap give a size of zero, not a negative one: 0..10 and 20..30 leave
// width 0, and Contains is then false everywhere.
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

// Positive or negative by the side of the line from o to a on which b lies, zero when on it.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Inside when no two signs disagree, so either winding works and points on an edge count as
// inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  const float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

}  // namespace

// Only the last command may be extended, because joining an earlier one would break painter's
// order. A new command starts at the current end of the index buffer, so callers must fetch it
// before appending indices, and use the reference before commands_ grows again.
CanvasDrawList::Command& CanvasDrawList::GeometryCommand(const Texture* texture) {
  const bool clipped = !clips_.empty();
  const PixelRect clip = clipped ? clips_.back() : PixelRect{};
  const bool grey = grey_ > 0;
  const int depth = static_cast<int>(masks_.size());
  // Inversion without a mask has nothing to cut a hole with, so it is dropped and does not split a
  // run.
  const bool inverted = depth > 0 && inverted_ > 0;
  if (!commands_.empty()) {
    Command& last = commands_.back();
    if (last.kind == Command::Kind::Geometry && last.texture == texture && last.grey == grey &&
        last.maskDepth == depth && last.maskInverted == inverted && SameClip(last, clipped, clip))
      return last;
  }
  Command c;
  c.texture = texture;
  c.firstIndex = static_cast<std::uint32_t>(indices_.size());
  c.clipped = clipped;
  c.clip = clip;
  c.grey = grey;
  c.maskDepth = depth;
  c.maskInverted = inverted;
  commands_.push_back(c);
  return commands_.back();
}

void CanvasDrawList::AddQuad(const PixelRect& r, Color color, const Texture* texture, float u0,
                             float v0, float u1, float v1) {
  if (color.a <= 0.0f || r.width <= 0.0f || r.height <= 0.0f) return;
  Command& c = GeometryCommand(texture);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  auto put = [&](float x, float y, float u, float v) {
    const Vector2 p = transform_.Apply(x, y);
    vertices_.push_back({p.x, p.y, u, v, color});
  };
  put(r.x, r.y, u0, v0);
  put(r.x + r.width, r.y, u1, v0);
  put(r.x + r.width, r.y + r.height, u1, v1);
  put(r.x, r.y + r.height, u0, v1);
  // Two triangles sharing a diagonal; with 8 vertices already stored they are 8, 9, 10 and 8, 10,
  // 11.
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  c.indexCount += 6;
}

void CanvasDrawList::AddTriangles(const std::vector<CanvasVertex>& vertices,
                                  const std::vector<std::uint32_t>& indices,
                                  const Texture* texture) {
  if (indices.empty()) return;
  Command& c = GeometryCommand(texture);
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (CanvasVertex v : vertices) {
    const Vector2 p = transform_.Apply(v.x, v.y);
    v.x = p.x;
    v.y = p.y;
    vertices_.push_back(v);
  }
  // Moves the caller's indices from its own vertex array to the shared one.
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
  c.maskDepth = static_cast<int>(masks_.size());
  c.maskInverted = c.maskDepth > 0 && inverted_ > 0;
  c.text = texts_.size();
  // Replaces whatever transform the caller had set in the text.
  text.transform = transform_;
  texts_.push_back(std::move(text));
  commands_.push_back(c);
}

void CanvasDrawList::PushClip(const PixelRect& clip) {
  clips_.push_back(clips_.empty() ? clip : Intersect(clips_.back(), clip));
}

void CanvasDrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void CanvasDrawList::PushMask(const std::vector<Vector2>& polygon) {
  Command c;
  c.kind = Command::Kind::MaskPush;
  c.firstIndex = static_cast<std::uint32_t>(indices_.size());
  c.maskDepth = static_cast<int>(masks_.size());
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (const Vector2& p : polygon) vertices_.push_back({p.x, p.y, 0.0f, 0.0f, Color::white()});
  // A fan around the first point, which is why the polygon must be convex: 5 points give 3
  // triangles. Fewer than 3 give none, yet the command is still recorded so that PopMask stays
  // paired.
  for (std::uint32_t i = 2; i < polygon.size(); ++i)
    indices_.insert(indices_.end(), {base, base + i - 1, base + i});
  c.indexCount = static_cast<std::uint32_t>(indices_.size()) - c.firstIndex;
  // Stored as an index, since a pointer would dangle once commands_ reallocates.
  masks_.push_back(commands_.size());
  commands_.push_back(c);
}

void CanvasDrawList::PopMask() {
  if (masks_.empty()) return;
  Command c = commands_[masks_.back()];  // the same shape, drawn again to take it away
  c.kind = Command::Kind::MaskPop;
  // Counted before the pop, so a mask pushed at depth 0 is removed at depth 1.
  c.maskDepth = static_cast<int>(masks_.size());
  masks_.pop_back();
  commands_.push_back(c);
}

void CanvasDrawList::PushInvertedMask() { ++inverted_; }
void CanvasDrawList::PopInvertedMask() { inverted_ = std::max(0, inverted_ - 1); }

void CanvasDrawList::PushGrey() { ++grey_; }
void CanvasDrawList::PopGrey() { grey_ = std::max(0, grey_ - 1); }

bool CanvasDrawList::ShownAt(std::size_t index, float x, float y) const {
  if (index >= commands_.size()) return false;
  const Command& cmd = commands_[index];
  if (cmd.clipped && !cmd.clip.Contains(x, y)) return false;
  if (cmd.kind == Command::Kind::MaskPush || cmd.kind == Command::Kind::MaskPop) return true;
  if (cmd.maskDepth == 0) return true;
  // Rebuilds the masks in force at this command from the list itself, as masks_ only describes the
  // end of recording.
  std::vector<const Command*> stack;
  for (std::size_t i = 0; i < index; ++i) {
    if (commands_[i].kind == Command::Kind::MaskPush) stack.push_back(&commands_[i]);
    if (commands_[i].kind == Command::Kind::MaskPop && !stack.empty()) stack.pop_back();
  }
  const Vector2 p{x, y};
  bool insideAll = true;
  for (const Command* mask : stack) {
    bool inside = false;
    auto at = [&](std::uint32_t k) {
      const CanvasVertex& v = vertices_[indices_[k]];
      return Vector2{v.x, v.y};
    };
    const std::uint32_t end = mask->firstIndex + mask->indexCount;
    for (std::uint32_t i = mask->firstIndex; i + 3 <= end && !inside; i += 3)
      inside = InTriangle(p, at(i), at(i + 1), at(i + 2));
    insideAll = insideAll && inside;
  }
  // With two masks and a point inside just one, a normal draw is hidden and an inverted one shows.
  return cmd.maskInverted ? !insideAll : insideAll;
}

void CanvasDrawList::Clear() {
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  texts_.clear();
  clips_.clear();
  masks_.clear();
  // The state is reset along with the buffers, so an unmatched push does not carry over into the
  // next canvas.
  inverted_ = 0;
  grey_ = 0;
  transform_ = {};
}

}  // namespace engine
