#include "content/windows/WindowAtlas.h"

#include "engine/atlas/SpriteAtlas.h"
#include "engine/atlas/SvgSprites.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace content {

namespace {
// The booth-speed row shows the dock's upgrade icon at the size the rows draw it.
constexpr float kStatIconSize = 128.0f;
}  // namespace

const std::vector<std::string>& RegisterWindowAtlas() {
  static std::vector<std::string> names;
  if (!names.empty()) return names;
  engine::atlas::SpriteAtlas atlas("WindowAtlas", 2048);
  engine::atlas::AddSvgFolder(atlas, engine::Resources::Root() / "WindowAtlas");
  const auto booth = engine::Resources::Root() / "Atlas" / "Upgrade" / "dockBoothSpeedLevel.svg";
  if (auto picture = engine::atlas::RasteriseSvg(booth, kStatIconSize / 128.0f)) {
    atlas.Add("BoothSpeedLv", std::move(*picture));
  }
  for (const auto& sprite : atlas.Build()) names.push_back(sprite->name);
  return names;
}

}  // namespace content
