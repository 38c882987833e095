/*
 * Checks the way from a marked-up string to coloured runs and on to wrapped lines. ParseRichText()
 * is tested alone with a table of strings, then through Text labels and a TextMesh. The label
 * tests rely on the headless metrics, whose advances at size 20 are fixed by a test of their own,
 * so line widths can be counted in glyphs.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/TextMetrics.h"

namespace ui_test {
namespace {

using engine::Color;
using engine::ui::ParseRichText;
using engine::ui::TextRun;

const Color kRed = Color::FromHex(0xFF0000);
const Color kGreen = Color::FromHex(0x00FF00);

struct RichCase {
  std::string source;
  std::vector<TextRun> runs;
};

class RichTextTest : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextTest, ParsesColourTagsIntoRuns) {
  EXPECT_EQ(ParseRichText(GetParam().source), GetParam().runs);
}

// A closing tag returns to the colour around it, so "c" in the nested case is red again. Eight
// digits carry alpha in the last two: 80 is 128 / 255. A rejected opening tag leaves its closing
// tag as text too, and a tag pair around nothing yields no run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        RichCase{"plain", {{"plain", std::nullopt}}},
        RichCase{"Cost <color=#FF0000>1.2K</color> gold",
                 {{"Cost ", std::nullopt}, {"1.2K", kRed}, {" gold", std::nullopt}}},
        RichCase{"<color=#ff0000>a<color=#00FF00>b</color>c</color>d",
                 {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", std::nullopt}}},
        RichCase{"<color=#FF000080>half</color>",
                 {{"half", Color::FromHex(0xFF0000, 128.0f / 255.0f)}}},
        // an unclosed tag colours to the end
        RichCase{"x<color=#00FF00>y", {{"x", std::nullopt}, {"y", kGreen}}},
        // malformed or foreign tags stay as text
        RichCase{"<color=#GG0000>a</color>", {{"<color=#GG0000>a</color>", std::nullopt}}},
        RichCase{"<b>bold</b> <color=red>", {{"<b>bold</b> <color=red>", std::nullopt}}},
        RichCase{"a < b", {{"a < b", std::nullopt}}}, RichCase{"<color=#FF0000></color>", {}},
        RichCase{"中文<color=#FF0000>金币</color>", {{"中文", std::nullopt}, {"金币", kRed}}}));

TEST(TextMetricsTest, HeadlessMetricGivesLatinAndCjkTheirAdvances) {
  const auto& m = engine::ui::TextMetrics::Current();
  EXPECT_FLOAT_EQ(m.Advance(U'A', 20.0f), 11.0f);
  EXPECT_FLOAT_EQ(m.Advance(U'金', 20.0f), 20.0f);
  EXPECT_FLOAT_EQ(m.Advance(U'Ａ', 20.0f), 20.0f);  // full-width Latin
  EXPECT_FLOAT_EQ(m.LineHeight(20.0f), 24.0f);
}

class TextLabelTest : public UiFixture {
 protected:
  engine::ui::Text* Label(const std::string& s, float width) {
    RectTransform* rt = Element(*canvasNode_, "Label", {width, 100.0f});
    auto* t = rt->node().AddComponent<engine::ui::Text>();
    // The size the metrics test uses: 11 units for a Latin glyph, 20 for a CJK one, 24 for a line.
    t->fontSize = 20;
    t->SetText(s);
    return t;
  }
};

TEST_F(TextLabelTest, RunsAndTheirColoursFollowTheLabel) {
  auto* t = Label("<color=#FF0000>9</color>/10", 500.0f);
  ASSERT_EQ(t->Runs().size(), 2u);
  t->color = Color(1.0f, 1.0f, 1.0f, 0.5f);
  // A tagged run keeps its own red but takes the label's opacity, so fading a label fades its
  // coloured parts as well.
  EXPECT_EQ(t->RunColor(t->Runs()[0]), Color(1.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(t->RunColor(t->Runs()[1]), t->FinalColor());
  // The runs follow this field without another SetText().
  t->supportRichText = false;
  ASSERT_EQ(t->Runs().size(), 1u);
  EXPECT_EQ(t->Runs()[0].text, "<color=#FF0000>9</color>/10");
}

TEST_F(TextLabelTest, LayoutWrapsAtSpacesToTheRectangleWidth) {
  // 11 units per glyph: "hello world" is 121 wide, "hello" 55.
  auto* t = Label("hello world", 100.0f);
  const auto layout = t->Layout();
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].runs[0].text, "hello");
  // Five glyphs of 11; the space at the break does not count towards the width.
  EXPECT_FLOAT_EQ(layout.lines[0].width, 55.0f);
  EXPECT_EQ(layout.lines[1].runs[0].text, "world");
  EXPECT_FLOAT_EQ(layout.height, 48.0f);
  // The width the text would need on one line, 11 × 11, regardless of the rectangle.
  EXPECT_FLOAT_EQ(t->PreferredWidth(), 121.0f);
  t->horizontalOverflow = engine::ui::Text::Overflow::Overflow;
  EXPECT_EQ(t->Layout().lines.size(), 1u);
}

TEST_F(TextLabelTest, CjkTextBreaksBetweenGlyphsAndKeepsRunColours) {
  // Two glyphs take 40 of the 50 units and a third would need 60, so the line breaks without any
  // space, here exactly where the colour changes.
  auto* t = Label("金币<color=#FF0000>不足</color>", 50.0f);
  const auto layout = t->Layout();
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_EQ(layout.lines[0].runs, (std::vector<TextRun>{{"金币", std::nullopt}}));
  EXPECT_EQ(layout.lines[1].runs, (std::vector<TextRun>{{"不足", kRed}}));
}

TEST_F(TextLabelTest, LineBreaksAlwaysBreakAndEmptyTextHasOneLine) {
  // The final newline opens a third, empty line.
  EXPECT_EQ(Label("a\nb\n", 500.0f)->Layout().lines.size(), 3u);
  EXPECT_EQ(Label("", 500.0f)->Layout().lines.size(), 1u);
}

TEST(TextMeshTest, ParsesItsTextForTheRenderer) {
  engine::ui::TextMesh mesh;
  mesh.SetText("<color=#00FF00>+5</color>");
  EXPECT_EQ(mesh.Runs(), (std::vector<TextRun>{{"+5", kGreen}}));
}

}  // namespace
}  // namespace ui_test
