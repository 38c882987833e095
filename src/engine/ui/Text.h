#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {

// One line of laid-out text: its runs and its width in canvas units.
struct TextLine {
  std::vector<TextRun> runs;
  float width = 0.0f;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float lineHeight = 0.0f;  // baseline to baseline
  float width = 0.0f;       // the widest line
  float height = 0.0f;      // lines × lineHeight
};

// A text label. With supportRichText, <color=#RRGGBB> tags colour parts of it (Runs).
// Layout wraps at spaces (and between CJK glyphs) to the rectangle's width when
// horizontalOverflow is Wrap; explicit line breaks always break. Measuring uses
// TextMetrics::Current().
class Text : public Graphic {
 public:
  enum class Overflow { Wrap, Overflow };

  Text() { color = Color::FromHex(0x323232); }

  int fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  float lineSpacing = 1.0f;
  Overflow horizontalOverflow = Overflow::Wrap;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  // The text split into coloured runs (one run of plain text without rich text).
  const std::vector<TextRun>& Runs() const;
  // The colour a run is drawn in: its tag's colour (alpha multiplied by the element's final
  // alpha), else FinalColor().
  Color RunColor(const TextRun& run) const;

  // Lays the text out for a given wrap width (ignored unless horizontalOverflow is Wrap).
  TextLayout Layout(float wrapWidth) const;
  // Lays it out for the current rectangle.
  TextLayout Layout();
  // Width of the text on one line, and its height when wrapped to the rectangle.
  float PreferredWidth() const;
  float PreferredHeight();
  Vector2 PreferredSize() override;

 private:
  std::string text_;
  mutable std::vector<TextRun> runs_;
  mutable bool runsValid_ = false;
  mutable bool parsedRich_ = false;
};

// Shared by Text and TextMesh: lays out runs with the current metrics.
TextLayout LayoutRuns(const std::vector<TextRun>& runs, float fontSize, float lineSpacing,
                      bool wrap, float wrapWidth);

}  // namespace engine::ui
