#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector2.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace content::windows {

// The frame every place window shares: a root filling the screen, the dim backdrop "Bg" that
// takes the taps around the window, and the white panel "Panel" at the centre.
struct WindowFrame {
  std::unique_ptr<engine::Node> root;
  engine::ui::Image* backdrop = nullptr;
  engine::Node* panel = nullptr;
};
WindowFrame MakeWindowFrame(std::string name, engine::Vector2 panelSize, float panelY = 0.0f);
// The round close button at the panel's top-right corner ("Close").
engine::ui::Button* CornerClose(engine::Node& panel);
// A place's title: its round icon ("TitleIcon") and lettering ("TitleIconText") above the
// panel's top edge, with the name label ("Title") under them.
struct PlaceTitle {
  engine::ui::Image* icon = nullptr;
  engine::ui::Image* lettering = nullptr;
  engine::Node* name = nullptr;
};
PlaceTitle MakePlaceTitle(engine::Node& panel);

}  // namespace content::windows
