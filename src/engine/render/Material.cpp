/*
 * Stores colour overrides as a short list searched linearly by name; setting a name again replaces
 * its value, so each name appears once, and GetColor reads a missing name as clear.
 */
#include "engine/render/Material.h"

namespace engine {

void MaterialPropertyBlock::SetColor(std::string_view name, Color value) {
  for (auto& [key, c] : colors_) {
    if (key == name) {
      c = value;
      return;
    }
  }
  colors_.emplace_back(std::string(name), value);
}

bool MaterialPropertyBlock::TryGetColor(std::string_view name, Color& out) const {
  for (const auto& [key, c] : colors_) {
    if (key == name) {
      out = c;
      return true;
    }
  }
  return false;
}

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
  Color c = Color::clear();
  TryGetColor(name, c);
  return c;
}

}  // namespace engine
