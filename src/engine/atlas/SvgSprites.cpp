/*
 * Turns SVG files into straight-alpha RGBA images with librsvg and Cairo, and feeds whole folders
 * of them to a SpriteAtlas. AddSvgFolder finds and sorts the files, has RasteriseSvg draw each
 * one, then derives the sprite name and borders from the file name. A file that fails is logged
 * and skipped, so the rest of the folder still loads. The atlas only collects the pictures here;
 * its Build has to be called afterwards.
 */
#include "engine/atlas/SvgSprites.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/atlas/SpriteAtlas.h"
#include "engine/core/Log.h"

namespace engine::atlas {

std::optional<Image> RasteriseSvg(const std::filesystem::path& file, float scale) {
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &error);
  if (!handle) {
    Log::Errorf("atlas: cannot read {}: {}", file.string(), error ? error->message : "unknown");
    if (error) g_error_free(error);
    return std::nullopt;
  }
  gdouble w = 0, h = 0;
  // Without a positive pixel size there is nothing to multiply by `scale`, so the handle is
  // released and the file refused.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0 || h <= 0) {
    Log::Errorf("atlas: {} has no size in pixels (give the svg a width and height)", file.string());
    g_object_unref(handle);
    return std::nullopt;
  }
  // Rounds to the nearest pixel but never below 1: a 24.4 wide drawing at scale 1.5 gives 37, and
  // a tiny one still yields a valid surface.
  const int width = std::max(1, static_cast<int>(std::lround(w * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(h * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  cairo_destroy(cr);
  g_object_unref(handle);
  std::optional<Image> out;
  if (!ok) {
    Log::Errorf("atlas: cannot draw {}: {}", file.string(), error ? error->message : "unknown");
    if (error) g_error_free(error);
  } else {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    Image img;
    img.width = width;
    img.height = height;
    img.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo chooses the row length in bytes, so rows are stepped by stride instead of an assumed
    // width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Cairo stores premultiplied BGRA in native byte order (little-endian here).
        const unsigned char* p = data + y * stride + x * 4;
        const int a = p[3];
        std::uint8_t* q = &img.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                     static_cast<std::size_t>(x)) *
                                    4];
        // Divides the colour by alpha again, with a / 2 added to round to nearest: c = 64 at a =
        // 128 gives (16320 + 64) / 128 = 128. Alpha 0 would divide by zero and carries no colour,
        // so it becomes 0.
        auto unpremultiply = [a](int c) {
          return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255, (c * 255 + a / 2) / a));
        };
        q[0] = unpremultiply(p[2]);
        q[1] = unpremultiply(p[1]);
        q[2] = unpremultiply(p[0]);
        q[3] = static_cast<std::uint8_t>(a);
      }
    }
    out = std::move(img);
  }
  // The surface owns the memory behind `data`, so it is released only after the copy, on the
  // failed path as well.
  cairo_surface_destroy(surface);
  return out;
}

int AddSvgFolder(SpriteAtlas& atlas, const std::filesystem::path& folder, float scale) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return 0;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".svg")
      files.push_back(entry.path());
  // Directory iteration has no guaranteed order; sorting makes the Add order, and with it the
  // atlas layout, repeatable.
  std::sort(files.begin(), files.end());
  int added = 0;
  for (const auto& file : files) {
    auto img = RasteriseSvg(file, scale);
    if (!img) continue;
    std::filesystem::path name = std::filesystem::relative(file, folder, ec).replace_extension();
    float border = 0.0f;
    // The first replace_extension turned "panel.9.svg" into "panel.9", so the marker now shows as
    // the extension. Borders come from the rasterised size: 64x48 gives 12 on each side.
    if (name.extension() == ".9") {
      name.replace_extension();
      border = static_cast<float>(std::min(img->width, img->height)) / 4.0f;
    }
    // The generic form uses forward slashes on every platform, which keeps sprite names the same
    // everywhere.
    atlas.Add(name.generic_string(), std::move(*img), border, border, border, border);
    ++added;
  }
  return added;
}

}  // namespace engine::atlas
