/*
 * Draws one upgrade row from values its window passes in, holding no prices or rules of its own.
 * SetDate writes sprites and texts, SetRebuild chooses between buy button, video button and level
 * notice, and SetButton sets the buy button's grey and "max" state. The last two share some nodes,
 * so the later call wins.
 */
#include "hud/windows/dock/UpgradeDockViewItem.h"

#include "core/UIRes.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

namespace {

// Skips nodes that already have the wanted state, which keeps repeated refreshes cheap.
void Show(engine::Node* node, bool on) {
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

void Show(engine::ui::Button* button, bool on) {
  if (button) Show(&button->node(), on);
}

void Write(engine::ui::Text* label, const std::string& value) {
  if (label) label->SetText(value);
}

void Paint(engine::ui::Image* image, const std::string& sprite) {
  if (image) image->SetSprite(UIRes::LoadSpriteResources(sprite, true));
}

}  // namespace

void UpgradeDockViewItem::SetDate(const std::string& image, const std::string& BtnImage,
                                  const std::string& Key, const std::string& btnvalue,
                                  const std::string& value) {
  Paint(BtnIma.Get(), BtnImage);
  Paint(Icon.Get(), image);
  Write(text.Get(), Key);
  Write(Tickettext.Get(), Key);
  Write(TicketText.Get(), value);
  Write(BtnText.Get(), btnvalue);
  // The name went to both labels above, so either the ticket block or the plain name can carry it.
  Show(Ticket.Get(), !value.empty());
  if (engine::ui::Text* name = text.Get()) Show(&name->node(), value.empty());
}

void UpgradeDockViewItem::SetRebuild(bool userLv, bool IsRebuild, bool IsAD) {
  Show(UserLv.Get(), !userLv);
  Show(ADBtn.Get(), userLv && IsRebuild);
  Show(Btn.Get(), !IsRebuild);
  // From here the lines overrule those above: the video button, or a grey buy button reading
  // "max". Callers pass IsRebuild with IsAD only once the level is reached.
  if (!IsRebuild) return;
  Show(ADBtn.Get(), IsAD);
  Show(Btn.Get(), !IsAD);
  Show(Max.Get(), !IsAD);
  Show(btnValue.Get(), IsAD);
  Show(Gray.Get(), !IsAD);
}

void UpgradeDockViewItem::SetButton(bool Upgrade, bool ismax) {
  Show(Max.Get(), ismax);
  Show(btnValue.Get(), !ismax);
  pressable_ = Upgrade && !ismax;
  if (engine::ui::Button* button = Btn.Get()) button->SetInteractable(pressable_);
  if (engine::ui::Image* face = BtnIma.Get()) face->raycastTarget = pressable_;
  Show(Gray.Get(), ismax || !Upgrade);
}

void UpgradeDockViewItem::SetNeedLv(const std::string& value) { Write(UserLvText.Get(), value); }

}  // namespace Orvane
