/*
 * Finds a regular and a bold face through fontconfig, opens them with SDL_ttf on demand, and turns
 * text into RGBA pictures and layout measurements. The constructor settles the two file paths;
 * after that each request goes through Face, which keeps one open font per pixel size and weight.
 * Measurements are taken once at a fixed size and scaled, so layout does not open a font for every
 * size it asks about.
 */
#include "engine/platform/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::platform {

namespace {

constexpr int kMetricSize = 64;  // metrics are measured at this size and scaled

// An empty file means that no suitable face was found.
struct Match {
  std::filesystem::path file;
  long index = 0;
};

// The best face for a pattern whose family is one we asked for and that has `probe`.
Match FindFace(const char* pattern, const char* wantFamily, FcChar32 probe) {
  Match out;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return out;
  // Substitution has to come before matching: it applies the user's configuration and fills in the
  // defaults that the matcher expects.
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  // fontconfig returns the closest font it has even when the wanted family is not installed, so
  // the family name and the probe character are checked below.
  FcPattern* font = FcFontMatch(nullptr, pat, &result);
  if (font) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    FcCharSet* charset = nullptr;
    int index = 0;
    const bool ok = FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch &&
                    FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch &&
                    std::strstr(reinterpret_cast<const char*>(family), wantFamily) != nullptr;
    const bool covers = FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch &&
                        FcCharSetHasChar(charset, probe);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    if (ok && covers) {
      // The string belongs to the pattern, so it is copied into the path before the pattern is
      // destroyed.
      out.file = reinterpret_cast<const char*>(file);
      out.index = index;
    }
    FcPatternDestroy(font);
  }
  FcPatternDestroy(pat);
  return out;
}

class LibraryMetrics : public ui::TextMetrics {
 public:
  explicit LibraryMetrics(FontLibrary& fonts) : fonts_(fonts) {}
  float Advance(char32_t codePoint, float fontSize) const override {
    return fonts_.Advance(codePoint, fontSize);
  }
  float LineHeight(float fontSize) const override { return fonts_.LineHeight(fontSize); }

 private:
  FontLibrary& fonts_;
};

}  // namespace

FontLibrary::FontLibrary() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    Log::Errorf("fonts: SDL_ttf cannot start: {}", TTF_GetError());
    return;
  }
  initialised_ = true;
  FcInit();
  Match regular = FindFace("Noto Sans CJK SC:lang=zh-cn", "Noto Sans CJK", 0x4E2D);
  Match bold = FindFace("Noto Sans CJK SC:lang=zh-cn:weight=bold", "Noto Sans CJK", 0x4E2D);
  if (regular.file.empty()) {
    regular = FindFace("DejaVu Sans", "DejaVu Sans", 'A');
    bold = FindFace("DejaVu Sans:weight=bold", "DejaVu Sans", 'A');
    if (!regular.file.empty())
      Log::Warning("fonts: no face with CJK coverage (install fonts-noto-cjk); using DejaVu Sans");
  }
  if (regular.file.empty()) {
    Log::Error("fonts: neither Noto Sans CJK nor DejaVu Sans was found; texts are not drawn");
    return;
  }
  regularPath_ = regular.file;
  regularIndex_ = regular.index;
  // Without a bold face, bold text uses the regular file and its index.
  boldPath_ = bold.file.empty() ? regular.file : bold.file;
  boldIndex_ = bold.file.empty() ? regular.index : bold.index;
}

FontLibrary::~FontLibrary() {
  // Fonts must be closed before SDL_ttf shuts down. Null entries are sizes that failed to open.
  for (auto& [key, face] : faces_)
    if (face) TTF_CloseFont(face);
  if (initialised_) TTF_Quit();
}

TTF_Font* FontLibrary::Face(int pixelSize, bool bold) {
  if (!Available()) return nullptr;
  // Clamping before the key is made lets out-of-range sizes share one entry: 2 and 4 both open
  // size 4.
  pixelSize = std::clamp(pixelSize, 4, 512);
  const auto key = std::make_pair(pixelSize, bold);
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second;
  const auto& path = bold ? boldPath_ : regularPath_;
  TTF_Font* face = TTF_OpenFontIndex(path.c_str(), pixelSize, bold ? boldIndex_ : regularIndex_);
  if (!face) Log::Errorf("fonts: cannot open {}: {}", path.string(), TTF_GetError());
  // A failure is stored as null too, so a face that cannot be opened is tried and logged once per
  // size and weight.
  faces_[key] = face;
  return face;
}

// Works in two passes: each span is first rendered in white to learn the total width, then its
// coverage is copied beside the earlier spans and coloured.
Image FontLibrary::RenderLine(const std::vector<TextSpan>& spans, int pixelSize, bool bold) {
  Image out;
  TTF_Font* face = Face(pixelSize, bold);
  if (!face) return out;
  std::vector<SDL_Surface*> parts;
  int width = 0;
  const int height = TTF_FontHeight(face);
  for (const auto& span : spans) {
    if (span.text.empty()) {
      // The placeholder keeps parts and spans at the same indices for the colour lookup below.
      parts.push_back(nullptr);
      continue;
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(face, span.text.c_str(), SDL_Color{255, 255, 255, 255});
    // On a little-endian machine this format lays the bytes out as R, G, B, A, so coverage is the
    // fourth byte.
    SDL_Surface* rgba = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (s) SDL_FreeSurface(s);
    parts.push_back(rgba);
    if (rgba) width += rgba->w;
  }
  if (width > 0) {
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    int x0 = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      SDL_Surface* s = parts[i];
      if (!s) continue;
      const Color c = spans[i].color;
      // Adding 0.5 rounds to nearest: 0.5 becomes 127.5, then 128.
      const auto cr = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
      const auto cg = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
      const auto cb = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
      const float ca = std::clamp(c.a, 0.0f, 1.0f);
      for (int y = 0; y < std::min(s->h, height); ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
          std::uint8_t* px =
              &out.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                         static_cast<std::size_t>(x0 + x)) *
                        4];
          px[0] = cr;
          px[1] = cg;
          px[2] = cb;
          // Coverage times span alpha: 200 at alpha 0.5 gives 100. The colour is not multiplied by
          // it, which suits blending by source alpha.
          px[3] = static_cast<std::uint8_t>(static_cast<float>(row[x * 4 + 3]) * ca + 0.5f);
        }
      }
      x0 += s->w;
    }
  }
  for (SDL_Surface* s : parts)
    if (s) SDL_FreeSurface(s);
  return out;
}

// Caches each character's advance in the regular face at the metric size and scales it: 32
// measured at 64 gives 8 at size 16. Without a face or glyph metrics the headless estimate is
// cached instead.
float FontLibrary::Advance(char32_t codePoint, float size) {
  auto it = advance64_.find(codePoint);
  if (it == advance64_.end()) {
    float adv = ui::HeadlessTextMetrics().Advance(codePoint, kMetricSize);
    if (TTF_Font* face = Face(kMetricSize, false)) {
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      if (TTF_GlyphMetrics32(face, static_cast<Uint32>(codePoint), &minx, &maxx, &miny, &maxy,
                             &advance) == 0)
        adv = static_cast<float>(advance);
    }
    it = advance64_.emplace(codePoint, adv).first;
  }
  return it->second * size / kMetricSize;
}

float FontLibrary::LineHeight(float size) {
  TTF_Font* face = Face(kMetricSize, false);
  // The same 1.2 factor serves the renderer when a text has no line height.
  if (!face) return size * 1.2f;
  return static_cast<float>(TTF_FontLineSkip(face)) * size / kMetricSize;
}

std::unique_ptr<ui::TextMetrics> FontLibrary::MakeMetrics() {
  return std::make_unique<LibraryMetrics>(*this);
}

}  // namespace engine::platform

// fontconfig keeps its configuration and caches for the whole process, and other libraries
// (librsvg, pango) share them, so they are never released; leak checkers must not count them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
// LeakSanitizer looks this hook up by name; the option stops it from listing the suppressions it
// matched.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
