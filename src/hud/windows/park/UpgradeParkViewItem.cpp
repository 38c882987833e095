/*
 * Shows one row from what the park window passes in: SetDate sets the pictures and texts,
 * SetButton the state of the buy button, and each can be called without the other.
 */
#include "hud/windows/park/UpgradeParkViewItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hud/windows/PlaceArt.h"

namespace Orvane {

void UpgradeParkViewItem::SetDate(const std::string& image, const std::string& BtnImage,
                                  const std::string& Key, const std::string& btnvalue,
                                  const std::string& value) {
  PlaceArt::SetSprite(BtnIma, BtnImage);
  PlaceArt::SetSprite(Icon, image);
  PlaceArt::SetText(text, Key);
  PlaceArt::SetText(BtnText, btnvalue);
  if (Ticket) Ticket->SetActive(!value.empty());
  PlaceArt::SetText(TicketText, value);
}

void UpgradeParkViewItem::SetButton(bool Upgrade, bool ismax) {
  if (Max) Max->SetActive(ismax);
  if (btnValue) btnValue->SetActive(!ismax);
  // The last level wins over Upgrade, so a row at its maximum cannot be pressed even when Upgrade
  // is true.
  pressable_ = Upgrade && !ismax;
  if (Btn) Btn->SetInteractable(pressable_);
  if (BtnIma) BtnIma->raycastTarget = pressable_;
  if (Gray) Gray->SetActive(ismax || !Upgrade);
}

}  // namespace Orvane
