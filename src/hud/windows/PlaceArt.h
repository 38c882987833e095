#pragma once

#include <string>

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

// The sprites and captions a place is shown with in every window and panel: its icon (sprite
// named by the place id), its lettering ("Text" + id, "_en" appended unless the interface
// shows Chinese) and its localised name ("Park.Name" + id).
struct PlaceArt {
  static std::string IconSprite(int placeId);
  static std::string LetteringSprite(int placeId);
  static std::string Name(int placeId);
  // Sets the image's sprite when it differs (a missing image is skipped).
  static void SetSprite(engine::ui::Image* image, const std::string& sprite);
  static void SetText(engine::ui::Text* label, const std::string& text);
  // Gives a lettering its sprite's proportions at the rectangle's height, at most maxWidth
  // wide, so that it starts where its rectangle's pivot is.
  static void FitLettering(engine::ui::Image* image, float maxWidth);
};

}  // namespace Orvane
