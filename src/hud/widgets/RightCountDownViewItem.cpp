/*
 * Writes the icon and the text only when they differ from what is shown, so repeated calls with
 * the same values change nothing.
 */
#include "hud/widgets/RightCountDownViewItem.h"

#include "core/UIRes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

void RightCountDownViewItem::SetIcon(const std::string& name) {
  engine::ui::Image* icon = Icon.Get();
  if (icon && icon->SpriteName() != name) icon->SetSprite(UIRes::LoadSpriteResources(name, true));
}

void RightCountDownViewItem::SetTime(const std::string& t) {
  if (engine::ui::Text* label = text.Get(); label && label->GetText() != t) label->SetText(t);
}

}  // namespace Orvane
