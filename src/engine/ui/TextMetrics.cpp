/*
 * Keeps one installed metric for all text layout and falls back to a fixed built-in one, so text
 * can be measured before a renderer has installed anything.
 */
#include "engine/ui/TextMetrics.h"

namespace engine::ui {
namespace {

std::unique_ptr<TextMetrics>& Installed() {
  static std::unique_ptr<TextMetrics> metrics;
  return metrics;
}

}  // namespace

// A plain sum of advances: line breaks do not start a new count.
float TextMetrics::Measure(std::u32string_view text, float fontSize) const {
  float w = 0.0f;
  for (char32_t cp : text) w += Advance(cp, fontSize);
  return w;
}

// The reference to an installed metric holds only until the next Install, which destroys the
// metric it replaces.
const TextMetrics& TextMetrics::Current() {
  static const HeadlessTextMetrics headless;
  const auto& m = Installed();
  return m ? *m : static_cast<const TextMetrics&>(headless);
}

void TextMetrics::Install(std::unique_ptr<TextMetrics> metrics) {
  Installed() = std::move(metrics);
}

bool HeadlessTextMetrics::IsWide(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
         (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

// At font size 20 a Latin letter advances 11 and a kana 20.
float HeadlessTextMetrics::Advance(char32_t cp, float fontSize) const {
  if (cp == U'\n') return 0.0f;
  return (IsWide(cp) ? 1.0f : 0.55f) * fontSize;
}

float HeadlessTextMetrics::LineHeight(float fontSize) const { return 1.2f * fontSize; }

}  // namespace engine::ui
