/*
 * Splits text with colour tags into runs of plain text, each with an optional colour.
 * ParseRichText scans once and keeps a stack of open colours, so closing a nested tag restores the
 * outer one. Text before each accepted tag goes to Append; a tag that is not accepted stays in the
 * text as written.
 */
#include "engine/ui/RichText.h"

#include <cstdint>

namespace engine::ui {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view s) {
  if (s.size() != 7 && s.size() != 9) return std::nullopt;
  if (s[0] != '#') return std::nullopt;
  std::uint32_t v = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    const int d = HexDigit(s[i]);
    if (d < 0) return std::nullopt;
    v = (v << 4) | static_cast<std::uint32_t>(d);
  }
  if (s.size() == 7) return Color::FromHex(v);
  // Eight digits leave alpha in the low byte: "#FF000080" splits into 0xFF0000 and 128 / 255.
  return Color::FromHex(v >> 8, static_cast<float>(v & 0xFF) / 255.0f);
}

void Append(std::vector<TextRun>& runs, std::string_view text, const std::optional<Color>& c) {
  if (text.empty()) return;
  // Merging equal colours means neighbouring runs always differ in colour.
  if (!runs.empty() && runs.back().color == c) {
    runs.back().text.append(text);
    return;
  }
  runs.push_back({std::string(text), c});
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  std::vector<TextRun> runs;
  std::vector<Color> stack;
  auto current = [&]() -> std::optional<Color> {
    if (stack.empty()) return std::nullopt;
    return stack.back();
  };
  std::size_t literalStart = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      ++i;
      continue;
    }
    const std::string_view rest = text.substr(i);
    std::size_t consumed = 0;
    std::optional<Color> opened;
    bool closed = false;
    if (rest.starts_with(kOpen)) {
      const std::size_t end = rest.find('>');
      if (end != std::string_view::npos) {
        std::string_view value = rest.substr(kOpen.size(), end - kOpen.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
          value = value.substr(1, value.size() - 2);
        opened = ParseHexColor(value);
        if (opened) consumed = end + 1;
      }
    } else if (rest.starts_with(kClose) && !stack.empty()) {
      // A closing tag with no open colour does not get here and stays literal, so pop_back never
      // meets an empty stack.
      closed = true;
      consumed = kClose.size();
    }
    if (consumed == 0) {
      // Steps over the '<' alone and leaves literalStart, so a tag later in the same text is still
      // found.
      ++i;
      continue;
    }
    // Must run before the stack changes, as this text belongs to the colour in force before the
    // tag.
    Append(runs, text.substr(literalStart, i - literalStart), current());
    if (opened) stack.push_back(*opened);
    if (closed) stack.pop_back();
    i += consumed;
    literalStart = i;
  }
  Append(runs, text.substr(literalStart), current());
  return runs;
}

std::string PlainText(const std::vector<TextRun>& runs) {
  std::string out;
  for (const TextRun& r : runs) out += r.text;
  return out;
}

}  // namespace engine::ui
