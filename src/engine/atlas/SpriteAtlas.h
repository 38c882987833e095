#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"

namespace engine::atlas {

// Packs named pictures onto square atlas pages (shelf packing, 2-pixel gutters) and registers
// each page as a Texture under its page name and each picture as a ui::Sprite under
// "Atlas/" + name, so Resources::Load<ui::Sprite>("Atlas/Coin") finds it.
class SpriteAtlas {
 public:
  explicit SpriteAtlas(std::string name, int pageSize = 1024);

  // Borders (pixels: left, bottom, right, top) make the sprite nine-sliced.
  void Add(std::string spriteName, Image picture, float borderLeft = 0, float borderBottom = 0,
           float borderRight = 0, float borderTop = 0);
  // Packs and registers everything added; returns the sprites. Pictures larger than a page are
  // skipped with one error line.
  std::vector<std::shared_ptr<const ui::Sprite>> Build();
  const std::vector<std::shared_ptr<const Texture>>& Pages() const { return pages_; }

 private:
  struct Entry {
    std::string name;
    Image picture;
    float border[4];
  };
  std::string name_;
  int pageSize_;
  std::vector<Entry> entries_;
  std::vector<std::shared_ptr<const Texture>> pages_;
};

}  // namespace engine::atlas
