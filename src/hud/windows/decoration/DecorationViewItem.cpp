/*
 * Switches a row's button area between locked, at the last level, and open for buying.
 */
#include "hud/windows/decoration/DecorationViewItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

namespace {
void Show(engine::Node* node, bool on) {
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}
}  // namespace

void DecorationViewItem::SetButton(bool Upgrade, bool ismax, bool unlocked) {
  Show(Max.Get(), ismax);
  Show(btnValue.Get(), unlocked && !ismax);
  Show(Lock.Get(), !unlocked);
  if (engine::ui::Text* level = LockLv.Get()) Show(&level->node(), !unlocked);
  pressable_ = Upgrade && !ismax;
  if (engine::ui::Button* button = Btn.Get()) button->SetInteractable(pressable_);
  // The face stops taking raycasts together with the button.
  if (engine::ui::Image* face = BtnIma.Get()) face->raycastTarget = pressable_;
  // A locked row is grey too, since RefreshButtons passes Upgrade as false for it.
  Show(Gray.Get(), ismax || !Upgrade);
}

}  // namespace Orvane
