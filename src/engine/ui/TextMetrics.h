#pragma once

#include <memory>
#include <string_view>

namespace engine::ui {

// Measures text for layout. Headless runs use a fixed metric; a renderer with real fonts
// installs its own so that the layout matches what it draws.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  // Horizontal advance of one code point at a font size, in canvas units.
  virtual float Advance(char32_t codePoint, float fontSize) const = 0;
  // Distance between two baselines at a font size, before the text's line spacing.
  virtual float LineHeight(float fontSize) const = 0;

  float Measure(std::u32string_view text, float fontSize) const;

  static const TextMetrics& Current();
  // Installs a metric (nullptr: back to the headless one).
  static void Install(std::unique_ptr<TextMetrics> metrics);
};

// 0.55 × the font size per glyph, 1.0 × for CJK ideographs, kana, Hangul and full-width forms;
// lines 1.2 × the font size apart.
class HeadlessTextMetrics : public TextMetrics {
 public:
  float Advance(char32_t codePoint, float fontSize) const override;
  float LineHeight(float fontSize) const override;
  static bool IsWide(char32_t codePoint);
};

}  // namespace engine::ui
