#include "content/features/FeatureAtlas.h"

#include "engine/atlas/SpriteAtlas.h"
#include "engine/atlas/SvgSprites.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Sprite.h"

namespace content {

const std::vector<std::string>& RegisterFeatureAtlas() {
  static std::vector<std::string> names;
  if (!names.empty()) return names;
  // The wheel's face and rim are large; one page holds them with the icons.
  engine::atlas::SpriteAtlas atlas("FeatureAtlas", 2048);
  engine::atlas::AddSvgFolder(atlas, engine::Resources::Root() / "FeatureAtlas");
  for (const auto& sprite : atlas.Build()) names.push_back(sprite->name);
  return names;
}

}  // namespace content
