/*
 * Collects pictures through Add and, in Build, lays them out on square pages, copies their pixels
 * and registers the results. Build only assigns positions at first, gathering them in `placed`;
 * its `flush` lambda then turns that batch into one texture plus its sprites and resets the cursor
 * for the next page. Sprites refer to their page by name, so both are registered under names
 * formed here.
 */
#include "engine/atlas/SpriteAtlas.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace engine::atlas {

SpriteAtlas::SpriteAtlas(std::string name, int pageSize)
    : name_(std::move(name)), pageSize_(std::max(pageSize, 16)) {}

void SpriteAtlas::Add(std::string spriteName, Image picture, float borderLeft, float borderBottom,
                      float borderRight, float borderTop) {
  entries_.push_back({std::move(spriteName),
                      std::move(picture),
                      {borderLeft, borderBottom, borderRight, borderTop}});
}

// Sorting tallest first keeps the pictures of a shelf close in height, and the first one on a
// shelf sets its height. The stable sort leaves equal heights in Add order. The returned sprites
// follow this packing order, not the order of the Add calls.
std::vector<std::shared_ptr<const ui::Sprite>> SpriteAtlas::Build() {
  constexpr int kGutter = 2;
  std::vector<std::size_t> order(entries_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return entries_[a].picture.height > entries_[b].picture.height;
  });

  std::vector<std::shared_ptr<const ui::Sprite>> sprites;
  std::vector<std::uint8_t> page;
  int x = kGutter, y = kGutter, shelf = 0;
  std::vector<std::pair<std::size_t, std::pair<int, int>>> placed;
  auto flush = [&] {
    if (placed.empty()) return;
    const std::string pageName = name_ + "_" + std::to_string(pages_.size());
    // Zeroing the reused buffer wipes the previous page and leaves gutters and unused space fully
    // transparent.
    page.assign(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_) * 4, 0);
    for (const auto& [index, at] : placed) {
      const Image& img = entries_[index].picture;
      // Rows are copied one at a time because picture and page differ in width; the copy relies on
      // rgba holding width * height * 4 bytes.
      for (int row = 0; row < img.height; ++row)
        std::copy_n(img.rgba.begin() + static_cast<std::ptrdiff_t>(row) * img.width * 4,
                    img.width * 4,
                    page.begin() +
                        (static_cast<std::ptrdiff_t>(at.second + row) * pageSize_ + at.first) * 4);
    }
    auto texture = std::make_shared<const Texture>(pageName, pageSize_, pageSize_, page);
    Resources::Register<Texture>(pageName, texture);
    pages_.push_back(texture);
    for (const auto& [index, at] : placed) {
      const Entry& e = entries_[index];
      auto s = std::make_shared<ui::Sprite>();
      s->name = e.name;
      s->texture = pageName;
      // Sprite rectangles count from the page's lower-left corner.
      s->rect = {static_cast<float>(at.first),
                 static_cast<float>(pageSize_ - at.second - e.picture.height),
                 static_cast<float>(e.picture.width), static_cast<float>(e.picture.height)};
      s->borderLeft = e.border[0];
      s->borderBottom = e.border[1];
      s->borderRight = e.border[2];
      s->borderTop = e.border[3];
      std::shared_ptr<const ui::Sprite> sprite = s;
      Resources::Register<ui::Sprite>("Atlas/" + e.name, sprite);
      sprites.push_back(sprite);
    }
    placed.clear();
    x = kGutter;
    y = kGutter;
    shelf = 0;
  };
  for (std::size_t index : order) {
    const Image& img = entries_[index].picture;
    // A gutter is needed on both sides, so a 1024 page takes pictures of up to 1020 pixels.
    // Whatever passes this test fits an empty page, so the flush below never runs with nothing
    // placed.
    if (img.width + 2 * kGutter > pageSize_ || img.height + 2 * kGutter > pageSize_) {
      Log::Errorf("atlas {}: {} ({}x{}) does not fit a page", name_, entries_[index].name,
                  img.width, img.height);
      continue;
    }
    // On a 1024 page, a 100-pixel picture at x = 2 puts the next one at 104; one 950 wide would
    // then need 1056 and opens a new shelf.
    if (x + img.width + kGutter > pageSize_) {
      x = kGutter;
      y += shelf + kGutter;
      shelf = 0;
    }
    if (y + img.height + kGutter > pageSize_) flush();
    placed.push_back({index, {x, y}});
    x += img.width + kGutter;
    shelf = std::max(shelf, img.height);
  }
  // The last page is seldom full, so nothing in the loop has written it yet.
  flush();
  return sprites;
}

}  // namespace engine::atlas
