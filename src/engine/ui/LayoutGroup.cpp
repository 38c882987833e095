/*
 * Computes positions and sizes for the children of a layout group and writes them through the
 * children's RectTransform setters. Each SetLayout collects the eligible children, takes the space
 * inside the padding, derives sizes and a start position from the alignment, then calls
 * SetChildAlongAxis once per axis for each child. Positions are measured from the left and top
 * edges while RectTransform's y points up, so that function flips y. A group reads its own
 * rectangle before placing anything, so nested groups need parents laid out before children, which
 * LayoutRebuilder ensures.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Inner rectangle of a group: its size minus the padding.
Vector2 InnerSize(RectTransform& rt, const Padding& p) {
  const Vector2 size = rt.LocalRect().Size();
  return {size.x - p.left - p.right, size.y - p.top - p.bottom};
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  node().ForEachChild([&](Node& child) {
    if (!child.ActiveSelf()) return;
    // A disabled LayoutElement counts as absent, so its ignoreLayout has no effect.
    if (auto* le = child.GetComponent<LayoutElement>(); le && le->Enabled() && le->ignoreLayout)
      return;
    if (auto* rt = child.GetComponent<RectTransform>()) out.push_back(rt);
  });
  return out;
}

// Starts from the current size and lets later sources overwrite it, each axis on its own:
// preferredWidth 80 with preferredHeight -1 replaces the width and keeps the graphic's height.
Vector2 LayoutGroup::PreferredSizeOf(RectTransform& child) {
  Vector2 size = child.LocalRect().Size();
  if (auto* g = child.GetComponent<Graphic>(); g && g->Enabled()) size = g->PreferredSize();
  if (auto* le = child.GetComponent<LayoutElement>(); le && le->Enabled()) {
    if (le->preferredWidth >= 0.0f) size.x = le->preferredWidth;
    if (le->preferredHeight >= 0.0f) size.y = le->preferredHeight;
  }
  return size;
}

// Collapses both anchors of the axis onto the left or top edge, so that sizeDelta equals the size
// there. The other axis is read and written back unchanged, which lets callers place the two axes
// in separate calls.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Vector2 aMin = child.AnchorMin();
  Vector2 aMax = child.AnchorMax();
  Vector2 sizeDelta = child.SizeDelta();
  Vector2 anchored = child.AnchoredPosition();
  const Vector2 pivot = child.Pivot();
  if (axis == 0) {
    aMin.x = aMax.x = 0.0f;
    anchored.x = pos + size * pivot.x;
  } else {
    aMin.y = aMax.y = 1.0f;
    // The pivot lies size * (1 - pivot.y) below the child's top edge: pos 10, size 40 and pivot
    // 0.5 give -30.
    anchored.y = -pos - size * (1.0f - pivot.y);
  }
  Axis(sizeDelta, axis) = size;
  child.SetAnchors(aMin, aMax);
  child.SetSizeDelta(sizeDelta);
  child.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildPositionAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, Axis(child.LocalRect().Size(), axis));
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  RectTransform& self = *RectTransform::Of(node());
  const std::vector<RectTransform*> children = LayoutChildren();
  // An empty list must stop here: size() - 1 would wrap around below, and the share of extra space
  // would divide by zero.
  if (children.empty()) return;
  const int main = vertical_ ? 1 : 0;
  const int cross = 1 - main;
  const Vector2 inner = InnerSize(self, padding);
  const Vector2 align = AnchorFraction(childAlignment);
  // Distances are measured from the left edge (x) and from the top edge (y).
  const Vector2 alongFromStart{align.x, 1.0f - align.y};
  const Vector2 startPad{padding.left, padding.top};
  const bool controlMain = vertical_ ? childControlHeight : childControlWidth;
  const bool expandMain = vertical_ ? childForceExpandHeight : childForceExpandWidth;
  const bool controlCross = vertical_ ? childControlWidth : childControlHeight;
  const bool expandCross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

  std::vector<float> sizes;
  float total = spacing * static_cast<float>(children.size() - 1);
  for (RectTransform* c : children) {
    const float s =
        controlMain ? Axis(PreferredSizeOf(*c), main) : Axis(c->LocalRect().Size(), main);
    sizes.push_back(s);
    total += s;
  }
  const float innerMain = Axis(inner, main);
  // Only spare room is shared out; children that overflow are not shrunk. With 300 inside and two
  // children of 100 at spacing 20, total is 220 and each child grows by 40.
  if (controlMain && expandMain && total < innerMain) {
    const float extra = (innerMain - total) / static_cast<float>(children.size());
    for (float& s : sizes) s += extra;
    total = innerMain;
  }
  // When the children overflow, the difference is negative, so centred children stick out equally
  // at both ends.
  float pos = Axis(startPad, main) + (innerMain - total) * Axis(alongFromStart, main);
  const float innerCross = Axis(inner, cross);
  for (std::size_t i = 0; i < children.size(); ++i) {
    RectTransform& c = *children[i];
    SetChildAlongAxis(c, main, pos, sizes[i]);
    pos += sizes[i] + spacing;
    // Read before the cross anchors collapse, so a child that was stretched across the group keeps
    // its current size.
    float crossSize = Axis(c.LocalRect().Size(), cross);
    if (controlCross) crossSize = expandCross ? innerCross : Axis(PreferredSizeOf(c), cross);
    const float crossPos =
        Axis(startPad, cross) + (innerCross - crossSize) * Axis(alongFromStart, cross);
    SetChildAlongAxis(c, cross, crossPos, crossSize);
  }
}

void GridLayoutGroup::SetLayout() {
  RectTransform& self = *RectTransform::Of(node());
  const std::vector<RectTransform*> children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const Vector2 inner = InnerSize(self, padding);
  // At least 1, because the count is used as a divisor below.
  const int fixed = std::max(constraintCount, 1);
  auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
  int countX = 1;
  int countY = 1;
  if (constraint == Constraint::FixedColumnCount) {
    countX = fixed;
    countY = ceilDiv(n, fixed);
  } else if (constraint == Constraint::FixedRowCount) {
    countY = fixed;
    countX = ceilDiv(n, fixed);
  } else {
    auto fit = [](float space, float cell, float gap) {
      const float step = cell + gap;
      // k cells take k * cell + (k - 1) * gap, so adding one gap to the space makes it divisible
      // by step: 320 with cells of 100 and gap 10 gives 330 / 110 = 3. The small addend keeps
      // rounding error from losing a cell that fits exactly.
      return step > 0.0f ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)))
                         : 1;
    };
    countX = fit(inner.x, cellSize.x, spacing.x);
    countY = fit(inner.y, cellSize.y, spacing.y);
  }
  int perMain = 0;
  int usedX = 0;
  int usedY = 0;
  if (startAxis == Axis::Horizontal) {
    perMain = countX;
    // The used counts describe the block that gets aligned, not the capacity: two children in a
    // grid with room for five columns are aligned as a block two wide.
    usedX = std::clamp(countX, 1, n);
    usedY = std::clamp(countY, 1, ceilDiv(n, perMain));
  } else {
    perMain = countY;
    usedY = std::clamp(countY, 1, n);
    usedX = std::clamp(countX, 1, ceilDiv(n, perMain));
  }
  const Vector2 required{
      static_cast<float>(usedX) * cellSize.x + static_cast<float>(usedX - 1) * spacing.x,
      static_cast<float>(usedY) * cellSize.y + static_cast<float>(usedY - 1) * spacing.y};
  const Vector2 align = AnchorFraction(childAlignment);
  const float startX = padding.left + (inner.x - required.x) * align.x;
  const float startY = padding.top + (inner.y - required.y) * (1.0f - align.y);
  const int corner = static_cast<int>(startCorner);
  // Relies on the order of the Corner values: odd ones are on the right, and the last two are at
  // the bottom.
  const bool fromRight = corner % 2 == 1;
  const bool fromBottom = corner / 2 == 1;
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    // Mirrors the index within the used block, so with three columns the first child goes to
    // column 2.
    if (fromRight) x = usedX - 1 - x;
    if (fromBottom) y = usedY - 1 - y;
    RectTransform& c = *children[static_cast<std::size_t>(i)];
    SetChildAlongAxis(c, 0, startX + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
    SetChildAlongAxis(c, 1, startY + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
  }
}

// Lays out a node's groups before visiting its children, because a nested group's rectangle may
// have just been resized by its parent.
void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  std::function<void(Node&)> visit = [&](Node& n) {
    for (LayoutGroup* g : n.GetComponents<LayoutGroup>())
      if (g->Enabled()) g->SetLayout();
    n.ForEachChild(visit);
  };
  visit(root.node());
}

}  // namespace engine::ui
