#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace content {

// The colours of the harbour. Every model takes its colours from here (docs/look.md shows
// them), so the scene stays one family of bright, friendly tones.
namespace palette {
inline constexpr engine::Color SeaDeep = engine::Color::FromHex(0x1E9FB8);
inline constexpr engine::Color Sea = engine::Color::FromHex(0x27A8BE);
inline constexpr engine::Color Shallows = engine::Color::FromHex(0x6ED3D0);
inline constexpr engine::Color Sand = engine::Color::FromHex(0xF6DDA4);
inline constexpr engine::Color Grass = engine::Color::FromHex(0x8FD46E);
inline constexpr engine::Color GrassDark = engine::Color::FromHex(0x6BBE5A);
inline constexpr engine::Color Path = engine::Color::FromHex(0xEFD9B8);
inline constexpr engine::Color Wood = engine::Color::FromHex(0xC98A4B);
inline constexpr engine::Color WoodDark = engine::Color::FromHex(0x9C6232);
inline constexpr engine::Color Hull = engine::Color::FromHex(0xFAFAF5);
inline constexpr engine::Color StripeRed = engine::Color::FromHex(0xE9524A);
inline constexpr engine::Color StripeBlue = engine::Color::FromHex(0x3A7BD5);
inline constexpr engine::Color Candy = engine::Color::FromHex(0xFF7FB0);
inline constexpr engine::Color Lemon = engine::Color::FromHex(0xFFD54A);
inline constexpr engine::Color Mint = engine::Color::FromHex(0x6FE0C0);
inline constexpr engine::Color Lilac = engine::Color::FromHex(0xA98BF0);
inline constexpr engine::Color Leaf = engine::Color::FromHex(0x4DB35E);
inline constexpr engine::Color Skin = engine::Color::FromHex(0xF5CBA7);
inline constexpr engine::Color SkinDark = engine::Color::FromHex(0xC98E6A);
// The six visitor looks: shirt colours.
inline constexpr engine::Color Shirts[6] = {
    engine::Color::FromHex(0xF26B5B), engine::Color::FromHex(0x4FA3E8),
    engine::Color::FromHex(0xF6C544), engine::Color::FromHex(0x6CCB7A),
    engine::Color::FromHex(0xB583E0), engine::Color::FromHex(0xFF9F43)};
// HUD.
inline constexpr engine::Color Panel = engine::Color::FromHex(0xFFFFFF);
inline constexpr engine::Color Ink = engine::Color::FromHex(0x3A3F4B);
inline constexpr engine::Color Gold = engine::Color::FromHex(0xFFC53D);
inline constexpr engine::Color GoldDark = engine::Color::FromHex(0xE59A12);
inline constexpr engine::Color Accent = engine::Color::FromHex(0x34C759);  // you can buy this
inline constexpr engine::Color Locked = engine::Color::FromHex(0xB0B7BF);  // you cannot
inline constexpr engine::Color Sky = engine::Color::FromHex(0x4FB3E0);
}  // namespace palette

// One shared lit material per colour, so every model of that colour batches together.
std::shared_ptr<engine::Material> SolidMaterial(engine::Color color);

}  // namespace content
