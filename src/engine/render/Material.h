#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"

namespace engine {

// Surface settings shared by many renderers. Renderers with the same mesh and material draw in
// one batch, whatever their per-renderer overrides (MaterialPropertyBlock).
struct Material {
  std::string name;
  Color color = Color::white();
  Color emission = Color::black();
  // Multiplied with colour; nullptr draws plain colour.
  std::shared_ptr<const Texture> texture;
  // Skips lighting (sea foam, labels, effects).
  bool unlit = false;
  // Blended by alpha and drawn after opaque geometry, back to front.
  bool transparent = false;
  // The desaturated look of locked things.
  bool grey = false;

  static std::shared_ptr<Material> Create(std::string name, Color color) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color = color;
    return m;
  }
};

// Per-renderer overrides of a material's properties by name: "_Color" and "_EmissionColor".
class MaterialPropertyBlock {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";

  void SetColor(std::string_view name, Color value);
  // False (and `out` untouched) when the block does not override that property.
  bool TryGetColor(std::string_view name, Color& out) const;
  Color GetColor(std::string_view name) const;
  bool IsEmpty() const { return colors_.empty(); }
  void Clear() { colors_.clear(); }

 private:
  std::vector<std::pair<std::string, Color>> colors_;
};

}  // namespace engine
