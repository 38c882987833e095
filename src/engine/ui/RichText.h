#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine::ui {

// A stretch of text with one colour: the colour of the innermost <color=#RRGGBB> (or
// #RRGGBBAA) tag around it, or none for the element's own colour.
struct TextRun {
  std::string text;
  std::optional<Color> color;
  bool operator==(const TextRun&) const = default;
};

// Splits rich text into runs. Colour tags nest; </color> ends the innermost one. Anything that
// is not a well-formed colour tag (other tags, a bad colour, a </color> with none open) stays
// in the text as written. Adjacent runs with the same colour are merged; empty runs dropped.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its colour tags.
std::string PlainText(const std::vector<TextRun>& runs);

}  // namespace engine::ui
