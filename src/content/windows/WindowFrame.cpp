/*
 * Makes the parts that place windows have in common: the root with backdrop and panel, the corner
 * close button and the place title. MakeWindowFrame comes first, as the other two add to its
 * panel.
 */
#include "content/windows/WindowFrame.h"

#include "content/hud/HudLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content::windows {

using namespace content::hud;

WindowFrame MakeWindowFrame(std::string name, engine::Vector2 panelSize, float panelY) {
  WindowFrame frame;
  // The root owns the whole tree; backdrop and panel are plain pointers, valid only while it
  // lives.
  frame.root = std::make_unique<engine::Node>(std::move(name));
  engine::ui::RectTransform::Of(*frame.root)->Stretch();
  frame.backdrop = Plain(*Fill(*frame.root, "Bg"), kBackdrop, true);
  frame.panel = At(*frame.root, "Panel", {0.5f, 0.5f}, {0.0f, panelY}, panelSize);
  Sprite(*frame.panel, "panel", true);
  return frame;
}

engine::ui::Button* CornerClose(engine::Node& panel) {
  return Press(*At(panel, "Close", {1, 1}, {-20.0f, -20.0f}, {96.0f, 96.0f}), "icon_close");
}

PlaceTitle MakePlaceTitle(engine::Node& panel) {
  PlaceTitle title;
  title.icon =
      Sprite(*At(panel, "TitleIcon", {0.5f, 1.0f}, {0.0f, 90.0f}, {180.0f, 180.0f}), "103001");
  title.lettering = Sprite(
      *At(panel, "TitleIconText", {0.5f, 1.0f}, {0.0f, -96.0f}, {520.0f, 96.0f}), "Text103001");
  title.lettering->preserveAspect = true;
  // Just a bare node: the caller adds the label and decides whether it shows.
  title.name = At(panel, "Title", {0.5f, 1.0f}, {0.0f, -170.0f}, {700.0f, 60.0f});
  return title;
}

}  // namespace content::windows
