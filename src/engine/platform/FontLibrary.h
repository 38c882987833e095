#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/CanvasDrawList.h"
#include "engine/render/Image.h"
#include "engine/ui/TextMetrics.h"

struct _TTF_Font;

namespace engine::platform {

// The game's faces, found through fontconfig: one with CJK coverage (Noto Sans CJK) for the
// Chinese texts, falling back to DejaVu Sans. Without either, text is skipped after one error
// line. Needs SDL_ttf; the renderer owns the library.
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  bool Available() const { return !regularPath_.empty(); }
  const std::filesystem::path& RegularPath() const { return regularPath_; }

  // One line of coloured spans rasterised at a pixel size (premultiplied-free RGBA, rows top to
  // bottom); an empty picture when no font is available or the text is empty.
  Image RenderLine(const std::vector<TextSpan>& spans, int pixelSize, bool bold);
  float Advance(char32_t codePoint, float size);
  float LineHeight(float size);

  // Metrics that match what this library draws, for the UI layout; the library must outlive it.
  std::unique_ptr<ui::TextMetrics> MakeMetrics();

 private:
  _TTF_Font* Face(int pixelSize, bool bold);

  std::filesystem::path regularPath_;
  long regularIndex_ = 0;
  std::filesystem::path boldPath_;
  long boldIndex_ = 0;
  std::map<std::pair<int, bool>, _TTF_Font*> faces_;
  std::map<char32_t, float> advance64_;
  bool initialised_ = false;
};

}  // namespace engine::platform
