#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace content::windows {

// Pieces the place windows share, on top of the page's layout helpers.

// A window's root, stretched over the screen.
std::unique_ptr<engine::Node> WindowRoot(std::string name);
// The grey cover of a button that cannot be pressed.
engine::Node* GreyCover(engine::Node& face);
// A price area: a coin and the price label, filling `parent` less a margin.
engine::ui::Text* CoinPrice(engine::Node& parent, const std::string& name, int fontSize);
// The "max" mark over a button's price area.
engine::Node* MaxMark(engine::Node& face, int fontSize);
// Moves a part of a place-coloured button ("btn_" + place id) below the button's coloured
// band, so that a price or a mark sits on the button's face instead of across the band's edge.
void BelowBand(engine::Node& part);

inline constexpr engine::Color kNotice = engine::Color{0.86f, 0.27f, 0.22f, 1.0f};
inline constexpr engine::Color kSoftInk = engine::Color{0.36f, 0.42f, 0.5f, 1.0f};

}  // namespace content::windows
