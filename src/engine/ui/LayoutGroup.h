#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

class RectTransform;

struct Padding {
  float left = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;
};

// Places the active children of its node (those without LayoutElement.ignoreLayout) inside
// its rectangle minus the padding. A group rebuilds every LateUpdate; SetLayout (or
// LayoutRebuilder::ForceRebuildLayoutImmediate) rebuilds at once, for code that reads child
// positions right after changing the children. Placed children are anchored to the group's
// top-left corner.
class LayoutGroup : public Component {
 public:
  Padding padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void SetLayout() = 0;
  void LateUpdate() override { SetLayout(); }

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  // The preferred size of a child: its LayoutElement's, else its graphic's, else its size.
  static Vector2 PreferredSizeOf(RectTransform& child);
  // Places a child along one axis (0 x from the left edge, 1 y from the top edge).
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  static void SetChildPositionAlongAxis(RectTransform& child, int axis, float pos);
};

// Children in a row (Horizontal) or a column (Vertical), spacing apart. When the group controls
// a child size along an axis the child gets its preferred size, and with force-expand also an
// equal share of the space left over (along the main axis) or the full inner size (across it).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void SetLayout() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of cellSize, filled from startCorner along startAxis. The number of
// columns (or rows) fits the inner rectangle unless a constraint fixes it; the block of cells
// is aligned by childAlignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing{};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void SetLayout() override;
};

class LayoutRebuilder {
 public:
  // Rebuilds every layout group in the subtree of `root` at once, parents before children.
  static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace engine::ui
