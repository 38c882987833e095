#pragma once

#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
}

namespace Orvane::icon_pieces {

// How far the icon bobs up, in pixels, and how long one way takes.
inline constexpr float kBobHeight = 50.0f;
inline constexpr float kBobSeconds = 1.0f;

// The child at `path` of an icon object; a missing one is logged.
engine::Node* Child(engine::Node& item, std::string_view path);
// The button on the child at `path`, adding one when the object has none.
engine::ui::Button* ButtonAt(engine::Node& item, std::string_view path);
// The endless bob of the icon's moving part.
engine::tween::Tween StartBob(engine::Node& icon);
void Show(engine::Node* node, bool on);
// Puts a page node over a scene anchor, in the coordinates of the icon object's rectangle.
void PlaceOver(engine::Node* node, const engine::Node& anchor, const engine::Node& rect);

}  // namespace Orvane::icon_pieces
