/*
 * Packs the park windows' SVG folder and three upgrade icons into one atlas on the first call, and
 * keeps the sprite names for later calls.
 */
#include "content/windows/ParkWindowAtlas.h"

#include <utility>

#include "engine/atlas/SpriteAtlas.h"
#include "engine/atlas/SvgSprites.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace content {

const std::vector<std::string>& RegisterParkWindowAtlas() {
  static std::vector<std::string> names;
  // A filled list doubles as the mark that the atlas is built; an empty result would be built
  // again.
  if (!names.empty()) return names;
  engine::atlas::SpriteAtlas atlas("ParkWindowAtlas", 2048);
  engine::atlas::AddSvgFolder(atlas, engine::Resources::Root() / "ParkWindowAtlas");
  // The park rows show the upgrade icons of their tracks.
  const std::pair<const char*, const char*> rows[] = {
      {"FrequencyLv", "Upgrade/parkFrequencyLevel.svg"},
      {"TowerVolumeLv", "Upgrade/parkTowerVolumeLevel.svg"},
      {"QueueVolumeLv", "Upgrade/parkQueueVolumeLevel.svg"}};
  for (const auto& [name, file] : rows) {
    // An icon that cannot be rasterised is skipped, so its name is also absent from the returned
    // list.
    if (auto picture = engine::atlas::RasteriseSvg(engine::Resources::Root() / "Atlas" / file,
                                                   120.0f / 128.0f)) {
      atlas.Add(name, std::move(*picture));
    }
  }
  for (const auto& sprite : atlas.Build()) names.push_back(sprite->name);
  return names;
}

}  // namespace content
