/*
 * Checks where vertical, horizontal and grid layout groups put their children. Container()
 * supplies a parent whose local coordinates equal screen pixels and Rows() fills it, so the
 * expected rectangles can be worked out by hand from padding, spacing and cell size. Layout is
 * triggered in three ways: through LayoutRebuilder, by SetLayout() on the group, or by simply
 * running a frame. Since y grows upwards, the first row of a 600 high container has the largest y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace ui_test {
namespace {

using engine::ui::GridLayoutGroup;
using engine::ui::HorizontalLayoutGroup;
using engine::ui::LayoutRebuilder;
using engine::ui::TextAnchor;
using engine::ui::VerticalLayoutGroup;

class LayoutGroupTest : public UiFixture {
 protected:
  // A 400 × 600 container in the canvas's lower-left corner, so screen and container
  // coordinates agree.
  RectTransform* Container() {
    RectTransform* rt = Element(*canvasNode_, "List", {400.0f, 600.0f});
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetPivot({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    return rt;
  }
  // Creates the children in index order, which is also the order in which the groups place them.
  // The size matters only where the group does not control it.
  std::vector<RectTransform*> Rows(RectTransform& parent, int count, Vector2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < count; ++i)
      out.push_back(Element(parent.node(), "Row" + std::to_string(i), size));
    return out;
  }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksRowsFromTheTopRightAfterARebuild) {
  RectTransform* list = Container();
  auto* group = list->node().AddComponent<VerticalLayoutGroup>();
  group->padding = {10.0f, 10.0f, 20.0f, 0.0f};
  group->spacing = 5.0f;
  group->childAlignment = TextAnchor::UpperCenter;
  const auto rows = Rows(*list, 3, {100.0f, 50.0f});
  rows[1]->node().SetActive(false);  // inactive children take no place
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  // The top is 600 − 20 padding − 50 height = 530. Across, the 380 between the side paddings
  // leaves 280 around a 100 wide row, so x is 10 + 140 = 150.
  ExpectRect(rows[0]->ScreenRect(), {150.0f, 530.0f, 100.0f, 50.0f});
  // Directly below row 0: 530 − 5 spacing − 50 = 475. Had the inactive row kept its place, this
  // would be 420.
  ExpectRect(rows[2]->ScreenRect(), {150.0f, 475.0f, 100.0f, 50.0f});
}

TEST_F(LayoutGroupTest, HorizontalGroupControllingWidthsSharesTheSpaceLeft) {
  RectTransform* bar = Container();
  auto* group = bar->node().AddComponent<HorizontalLayoutGroup>();
  group->spacing = 10.0f;
  group->childControlWidth = true;
  group->childForceExpandWidth = true;
  group->childControlHeight = true;
  group->childForceExpandHeight = true;
  // Created with no size, so the widths and heights checked below come from the group alone.
  const auto cells = Rows(*bar, 3, {0.0f, 0.0f});
  cells[0]->node().AddComponent<engine::ui::LayoutElement>()->preferredWidth = 80.0f;
  group->SetLayout();
  // 400 − 2 × 10 spacing − 80 preferred = 300 left over, 100 each.
  ExpectRect(cells[0]->ScreenRect(), {0.0f, 0.0f, 180.0f, 600.0f});
  // Starts after the first cell and one gap, 180 + 10 = 190. Without a preferred width, the cell
  // gets just its share of 100.
  ExpectRect(cells[1]->ScreenRect(), {190.0f, 0.0f, 100.0f, 600.0f});
  ExpectRect(cells[2]->ScreenRect(), {300.0f, 0.0f, 100.0f, 600.0f});
}

TEST_F(LayoutGroupTest, IgnoredChildrenKeepTheirPlace) {
  RectTransform* list = Container();
  list->node().AddComponent<VerticalLayoutGroup>();
  const auto rows = Rows(*list, 2, {100.0f, 50.0f});
  rows[0]->node().AddComponent<engine::ui::LayoutElement>()->ignoreLayout = true;
  const Rect before = rows[0]->ScreenRect();
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  ExpectRect(rows[0]->ScreenRect(), before);
  // Takes the first place, 600 − 50 = 550, as if the ignored row were not there.
  ExpectRect(rows[1]->ScreenRect(), {0.0f, 550.0f, 100.0f, 50.0f});
}

// A grid setup with the cells its children should land in. Columns count from the left and rows
// from the top, whichever corner the filling starts from.
struct GridCase {
  GridLayoutGroup::Constraint constraint;
  GridLayoutGroup::Corner corner;
  GridLayoutGroup::Axis axis;
  // Cell (column, row) of children 0, 1 and 4.
  std::vector<std::pair<int, int>> cells;
};

class GridTest : public LayoutGroupTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridTest, CellsFillFromTheStartCornerAlongTheStartAxis) {
  RectTransform* grid = Container();
  auto* group = grid->node().AddComponent<GridLayoutGroup>();
  group->cellSize = {100.0f, 100.0f};
  group->spacing = {10.0f, 20.0f};
  group->constraint = GetParam().constraint;
  // Has no effect on the Flexible case, which derives its column count from the width.
  group->constraintCount = 2;
  group->startCorner = GetParam().corner;
  group->startAxis = GetParam().axis;
  // The tiny size shows that the grid replaces it with cellSize.
  const auto items = Rows(*grid, 5, {1.0f, 1.0f});
  group->SetLayout();
  // Children 0 and 1 reveal the start corner and the direction of filling, child 4 where the lines
  // wrap.
  const int probe[] = {0, 1, 4};
  for (int k = 0; k < 3; ++k) {
    const auto [col, row] = GetParam().cells[static_cast<std::size_t>(k)];
    // One step is a cell plus its spacing: 100 + 10 across and 100 + 20 down. Cell (1, 2) has x
    // 110 and top 600 − 240 = 360, so its rectangle starts at y 260.
    const float x = static_cast<float>(col) * 110.0f;
    const float top = 600.0f - static_cast<float>(row) * 120.0f;
    // ExpectRect reports failures at its own lines, so the trace tells which probe was being
    // checked.
    SCOPED_TRACE(k);
    ExpectRect(items[static_cast<std::size_t>(probe[k])]->ScreenRect(),
               {x, top - 100.0f, 100.0f, 100.0f});
  }
}

// Three columns need 320 units and four would need 430. From the upper right, child 0 starts in
// column 1 of two, while the block of cells stays at the container's left edge. With two rows
// filled downwards, child 4 opens column 2.
INSTANTIATE_TEST_SUITE_P(Cases, GridTest,
                         ::testing::Values(
                             // 400 wide fits 3 columns of 100 + 10
                             GridCase{GridLayoutGroup::Constraint::Flexible,
                                      GridLayoutGroup::Corner::UpperLeft,
                                      GridLayoutGroup::Axis::Horizontal,
                                      {{0, 0}, {1, 0}, {1, 1}}},
                             GridCase{GridLayoutGroup::Constraint::FixedColumnCount,
                                      GridLayoutGroup::Corner::UpperLeft,
                                      GridLayoutGroup::Axis::Horizontal,
                                      {{0, 0}, {1, 0}, {0, 2}}},
                             GridCase{GridLayoutGroup::Constraint::FixedColumnCount,
                                      GridLayoutGroup::Corner::UpperRight,
                                      GridLayoutGroup::Axis::Horizontal,
                                      {{1, 0}, {0, 0}, {1, 2}}},
                             GridCase{GridLayoutGroup::Constraint::FixedRowCount,
                                      GridLayoutGroup::Corner::UpperLeft,
                                      GridLayoutGroup::Axis::Vertical,
                                      {{0, 0}, {0, 1}, {2, 0}}}));

TEST_F(LayoutGroupTest, GroupsRebuildByThemselvesEveryFrame) {
  RectTransform* list = Container();
  list->node().AddComponent<VerticalLayoutGroup>();
  const auto rows = Rows(*list, 2, {100.0f, 50.0f});
  // No rebuild is requested here: running a frame is enough, both for the first layout and after a
  // child is switched off.
  Frame();
  ExpectRect(rows[1]->ScreenRect(), {0.0f, 500.0f, 100.0f, 50.0f});
  rows[0]->node().SetActive(false);
  Frame();
  ExpectRect(rows[1]->ScreenRect(), {0.0f, 550.0f, 100.0f, 50.0f});
}

}  // namespace
}  // namespace ui_test
