/*
 * Binds one wheel slot to its icon and amount label, found by child name at construction, and
 * later writes a prize into them; a missing child just leaves its part out.
 */
#include "features/rotary/RotaryTableViewItem.h"

#include "core/UIRes.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

RotaryTableViewItem::RotaryTableViewItem(int id, int slot, engine::Node& node)
    : ID(id), index(slot), obj(&node) {
  // Kept as plain pointers, so the slot's node has to outlive the item.
  if (engine::Node* image = node.Find("Image")) Icon = image->GetComponent<engine::ui::Image>();
  if (engine::Node* label = node.Find("Text")) text = label->GetComponent<engine::ui::Text>();
}

void RotaryTableViewItem::SetDate(const std::string& image, const std::string& value) {
  if (Icon) Icon->SetSprite(UIRes::LoadSpriteResources(image));
  if (text) text->SetText(value);
}

}  // namespace Orvane
