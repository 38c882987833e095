/*
 * Turns a label's string into coloured runs and breaks those runs into measured lines. Runs()
 * parses on demand and keeps the result; the layout methods hand it to LayoutRuns, which flattens
 * it into glyphs, chooses the breaks over that flat list and lets MakeLine rebuild coloured runs
 * for each line. Layouts are not kept, so each call measures the text again with the current
 * metrics.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

#include "engine/ui/RectTransform.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {

// `run` is an index into the runs given to LayoutRuns, so a break can fall anywhere without regard
// to where a colour starts or ends.
struct Glyph {
  char32_t cp;
  std::size_t run;
  float advance;
};

TextLine MakeLine(const std::vector<Glyph>& glyphs, std::size_t begin, std::size_t end,
                  const std::vector<TextRun>& runs) {
  // Spaces where a line wraps take no room.
  while (end > begin && glyphs[end - 1].cp == U' ') --end;
  TextLine line;
  for (std::size_t i = begin; i < end; ++i) {
    const Glyph& g = glyphs[i];
    // Compares colours, not run indices, so neighbouring source runs of one colour end up as one
    // run in the line.
    if (line.runs.empty() || line.runs.back().color != runs[g.run].color)
      line.runs.push_back({std::string(), runs[g.run].color});
    AppendUtf8(line.runs.back().text, g.cp);
    line.width += g.advance;
  }
  return line;
}

}  // namespace

TextLayout LayoutRuns(const std::vector<TextRun>& runs, float fontSize, float lineSpacing,
                      bool wrap, float wrapWidth) {
  const TextMetrics& metrics = TextMetrics::Current();
  std::vector<Glyph> glyphs;
  for (std::size_t r = 0; r < runs.size(); ++r)
    for (char32_t cp : DecodeUtf8(runs[r].text))
      glyphs.push_back({cp, r, metrics.Advance(cp, fontSize)});

  TextLayout layout;
  layout.lineHeight = metrics.LineHeight(fontSize) * lineSpacing;
  std::size_t lineStart = 0;
  std::size_t lastBreak = 0;  // index after the last space on the line; 0 = none
  float width = 0.0f;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    if (g.cp == U'\n') {
      layout.lines.push_back(MakeLine(glyphs, lineStart, i, runs));
      lineStart = i + 1;
      lastBreak = 0;
      width = 0.0f;
      continue;
    }
    // Requiring i > lineStart leaves at least one glyph on a line, even when it is wider than
    // wrapWidth. A space never starts a new line; it hangs over the edge and MakeLine trims it.
    if (wrap && i > lineStart && g.cp != U' ' && width + g.advance > wrapWidth) {
      std::size_t cut = i;
      // A narrow glyph takes its whole word down to the next line; a wide one, or a word with no
      // break before it, is cut right here. With 5.5-wide glyphs and wrapWidth 25, "aa bb"
      // overflows at the last b (27.5), so the cut goes back to index 3 and gives "aa" and "bb".
      if (lastBreak > lineStart && !HeadlessTextMetrics::IsWide(g.cp)) cut = lastBreak;
      layout.lines.push_back(MakeLine(glyphs, lineStart, cut, runs));
      lineStart = cut;
      lastBreak = 0;
      width = 0.0f;
      // The glyphs carried over from the cut already fill part of the new line.
      for (std::size_t k = lineStart; k < i; ++k) width += glyphs[k].advance;
    }
    width += g.advance;
    if (g.cp == U' ' || HeadlessTextMetrics::IsWide(g.cp)) lastBreak = i + 1;
  }
  // Empty text still gives one line, and a final line break gives an empty last line. The check
  // for no lines must stay ahead of back(), which needs at least one glyph.
  if (lineStart < glyphs.size() || layout.lines.empty() || glyphs.back().cp == U'\n')
    layout.lines.push_back(MakeLine(glyphs, lineStart, glyphs.size(), runs));
  for (const TextLine& l : layout.lines) layout.width = std::max(layout.width, l.width);
  layout.height = layout.lineHeight * static_cast<float>(layout.lines.size());
  return layout;
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  runsValid_ = false;
}

const std::vector<TextRun>& Text::Runs() const {
  // supportRichText is a public field that changes without a setter, so the mode used for the last
  // parse is compared too.
  if (!runsValid_ || parsedRich_ != supportRichText) {
    runs_ = supportRichText ? ParseRichText(text_) : std::vector<TextRun>{{text_, std::nullopt}};
    // Text that is empty or holds only tags still yields one run, so callers get a non-empty list.
    if (runs_.empty()) runs_.push_back({std::string(), std::nullopt});
    runsValid_ = true;
    parsedRich_ = supportRichText;
  }
  return runs_;
}

Color Text::RunColor(const TextRun& run) const {
  const Color base = FinalColor();
  if (!run.color) return base;
  Color c = *run.color;
  // Fading the element fades its tagged words as well: a tag alpha of 0.5 under a base alpha of
  // 0.5 gives 0.25.
  c.a *= base.a;
  return c;
}

TextLayout Text::Layout(float wrapWidth) const {
  return LayoutRuns(Runs(), static_cast<float>(fontSize), lineSpacing,
                    horizontalOverflow == Overflow::Wrap, wrapWidth);
}

TextLayout Text::Layout() { return Layout(Rectangle().LocalRect().width); }

float Text::PreferredWidth() const {
  // Without wrapping the width argument is ignored, but explicit line breaks still split the text,
  // so this is the widest of those lines.
  return LayoutRuns(Runs(), static_cast<float>(fontSize), lineSpacing, false, 0.0f).width;
}

float Text::PreferredHeight() { return Layout().height; }

Vector2 Text::PreferredSize() { return {PreferredWidth(), PreferredHeight()}; }

}  // namespace engine::ui
