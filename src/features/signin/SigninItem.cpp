/*
 * Fills one calendar cell from a table row, comparing the row's zero-based Day with the current
 * index to choose between taken, today's and still to come.
 */
#include "features/signin/SigninItem.h"

#include <string>

#include "config/SigninConfigData.h"
#include "core/UIRes.h"
#include "data/NumUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/Localization.h"
#include "services/Localize.h"

namespace Common {

void SigninItem::OnEnable() {
  // A day is a picture, not a control.
  if (clickButton) clickButton->onClick = engine::Delegate<void()>();
}

void SigninItem::Show(const Orvane::SigninConfigData& entry, int days) {
  // Only the address is kept, so the table row must outlive this cell's use of it.
  m_signConfigData = &entry;
  if (itemType) {
    itemType->SetSprite(Orvane::UIRes::LoadSpriteResources("tongyong/" + entry.RewardType));
  }
  // Any kind other than diamond or gold, even an unknown name, is shown as the worker day.
  const bool worker = entry.RewardType != "diamond" && entry.RewardType != "gold";
  if (RoleImadi) RoleImadi->SetActive(worker);
  if (textNum) {
    if (entry.RewardType == "diamond") {
      textNum->SetText("+" + std::to_string(entry.RewardCount));
    } else if (entry.RewardType == "gold") {
      textNum->SetText(
          "+" + Orvane::NumUtils::SimpleToNormalValue(Orvane::NumUtils::Parse(entry.RewardNum)));
    } else {
      textNum->SetText(Orvane::Localization::Instance().GetValue("SignIn.Worker"));
    }
  }
  if (textDay) textDay->Show({std::to_string(entry.Day + 1)});
  if (clickButton) {
    if (engine::ui::Graphic* face = clickButton->TargetGraphic()) face->raycastTarget = false;
  }
  if (selectButton) selectButton->SetActive(false);
  // With days = 2, entries 0 and 1 get the taken mark, entry 2 gets the frame, and entry 3 gets
  // neither.
  if (geted) geted->SetActive(entry.Day < days);
  if (selectButton && entry.Day == days) selectButton->SetActive(true);
}

}  // namespace Common
