#pragma once

#include <string>
#include <string_view>

#include "content/showcase/scene/Palette.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/TextAnchor.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace content::hud {

// The layout style of the page and the windows: rectangles in pixels of the 1080 × 1920
// reference, hung from anchors so that they hold from 540 × 960 to 1080 × 1920 and in resized
// windows; sprites from the atlas; every caption a language key.

// A child rectangle: anchors, pivot, position from the anchors and size.
engine::Node* Rect(engine::Node& parent, std::string name, engine::Vector2 anchorMin,
                   engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                   engine::Vector2 size);
// A child hanging from one anchor point with its pivot there too.
engine::Node* At(engine::Node& parent, std::string name, engine::Vector2 anchor,
                 engine::Vector2 position, engine::Vector2 size);
// A child that fills its parent (inset by `inset` on every side).
engine::Node* Fill(engine::Node& parent, std::string name, float inset = 0.0f);

// An atlas image on the node; sliced for nine-sliced sprites. It takes pointer hits only when
// asked (buttons, covers).
engine::ui::Image* Sprite(engine::Node& node, std::string_view sprite, bool hits = false);
// A plain colour rectangle.
engine::ui::Image* Plain(engine::Node& node, engine::Color color, bool hits = false);
// A label whose text is the language key's (kept up to date when the language changes).
engine::ui::Text* Caption(engine::Node& node, std::string key, int fontSize, engine::Color color,
                          engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A label whose text the code sets.
engine::ui::Text* Label(engine::Node& node, std::string text, int fontSize, engine::Color color,
                        engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A button on an atlas image, with the click sound and vibration and a small press effect.
engine::ui::Button* Press(engine::Node& node, std::string_view sprite);

inline constexpr engine::Color kInk = palette::Ink;
inline constexpr engine::Color kWhite = palette::Panel;
// The dim behind a window (its alpha is animated by the window's entrance).
inline constexpr engine::Color kBackdrop{0.08f, 0.125f, 0.2f, 0.5f};

}  // namespace content::hud
