#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
namespace Orvane {
class TMPLocalize;
}

// Small layout helpers for the feature windows, in reference pixels of the 1080 × 1920 canvas.
namespace content::features {

// The window backdrop, as docs/look.md has it.
inline constexpr engine::Color kBackdrop{0.078f, 0.125f, 0.2f, 0.5f};

// A detached panel tree whose root fills the screen.
std::unique_ptr<engine::Node> WindowTree(std::string name);
// A child hanging from one anchor point at `position`, with `size`.
engine::Node* Box(engine::Node& parent, std::string name, engine::Vector2 anchor,
                  engine::Vector2 position, engine::Vector2 size,
                  engine::Vector2 pivot = {0.5f, 0.5f});
// A child filling its parent.
engine::Node* Stretch(engine::Node& parent, std::string name);
// An atlas sprite (nine-sliced when `sliced`); it takes no pointer hits.
engine::ui::Image* Picture(engine::Node& node, std::string_view sprite,
                           engine::Color color = engine::Color::white(), bool sliced = false);
// A plain-colour image (the backdrop); it takes pointer hits, so nothing below is tapped.
engine::ui::Image* Fill(engine::Node& node, engine::Color color);
engine::ui::Text* Caption(engine::Node& node, std::string text, int size, engine::Color color,
                          engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
// A caption looked up from the language file by key (filled with `values`).
Orvane::TMPLocalize* Localized(engine::Node& node, std::string key, int size, engine::Color color,
                               engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter,
                               std::vector<std::string> values = {});
// A chunky button face ("btn_green" …) with a localized caption child "Text".
engine::ui::Button* ChunkyButton(engine::Node& parent, std::string name, engine::Vector2 anchor,
                                 engine::Vector2 position, engine::Vector2 size,
                                 std::string_view face, std::string captionKey, int fontSize);
// A round close button ("icon_close") at the top-right corner of a panel.
engine::ui::Button* CloseButton(engine::Node& panel, std::string name = "CloseBtn");

}  // namespace content::features
