#pragma once

#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

// Small helpers for panels built in code: place a rectangle, add a plain image, a label or a
// labelled button.
class UIBuilder {
 public:
  // A child rectangle hanging from the anchors at `position` with `size`.
  static engine::Node* Child(engine::Node& parent, std::string name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);
  // A child that fills its parent.
  static engine::Node* Fill(engine::Node& parent, std::string name);
  static engine::ui::Image* Image(engine::Node& node, engine::Color color);
  // Dresses an image in the nine-sliced atlas sprite "Atlas/" + sprite, drawn in its own
  // colours; without that sprite (no atlas loaded) the image keeps its plain colour.
  static void Skin(engine::ui::Image& image, std::string_view sprite);
  // A centred label; it takes no pointer hits.
  static engine::ui::Text* Label(engine::Node& node, std::string text, int fontSize,
                                 engine::Color color);
  // An image with a button and a centred caption child "Text".
  static engine::ui::Button* Button(engine::Node& parent, std::string name, engine::Vector2 anchor,
                                    engine::Vector2 position, engine::Vector2 size,
                                    std::string caption, engine::Color color);
};

}  // namespace Orvane
