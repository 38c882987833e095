/*
 * Runs the wheel window from filling its slots to paying the prize. OnOpen() takes the game from
 * its argument, builds the slot items once and connects the buttons. Either spin button leads to
 * StartRotaey(), which draws the slot first and then turns the wheel to match it, so the animation
 * never decides the prize. When the turn completes, Reward() pays and SetBtn() brings a button
 * back. The hidden buttons also serve as the lock on closing, as OnCloseClick() refuses while
 * neither shows.
 */
#include "features/rotary/RotaryTableView.h"

#include <cmath>
#include <string>

#include "config/OVGameConfig.h"
#include "core/ControllerManager.h"
#include "core/EventCenter.h"
#include "core/GameSound.h"
#include "core/ui/UIUtils.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "features/tasks/TaskType.h"
#include "game/KTGameCtr.h"
#include "services/Localization.h"
#include "services/ads/AdManager.h"

namespace Orvane {

namespace {

// A tick of the pointer each time a slot passes under it.
constexpr float kSlotDegrees = 60.0f;

void SetVisible(engine::ui::Button* button, bool visible) {
  if (button) button->node().SetActive(visible);
}

bool Visible(const engine::ui::Button* button) { return button && button->node().ActiveSelf(); }

std::string Minutes(float seconds) { return NumUtils::FloatToString(seconds / 60.0f); }

}  // namespace

void RotaryTableView::OnOpen(const engine::Value& arg) {
  GameSound::Play("openView");
  if (popupCenterRect && bgImage) UIUtils::PopupScaleToCenter(*popupCenterRect, *bgImage, 0.0f);
  game = arg.Pointer<KTGameCtr>();
  if (!game || !game->rotaryTable) {
    engine::Log::Error("the lucky wheel opened without the game");
    return;
  }
  cfg = &game->rotaryTable->RotaryTableConfigs;
  if (View) View->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  // Built on the first successful open and reused later; reopening only refreshes what the items
  // show.
  if (rtvItem.empty()) {
    int slot = 0;
    for (const RotaryTableConfig& prize : *cfg) {
      if (slot >= kSlots) break;
      if (Item[static_cast<std::size_t>(slot)]) {
        rtvItem.emplace_back(prize.ID, slot, *Item[static_cast<std::size_t>(slot)]);
      }
      // Counted even when the slot has no node, so each item's index stays the place of its prize
      // in the table.
      ++slot;
    }
  }
  // Old connections go first, so a reopened window does not answer one click twice.
  RemoveHandlers();
  if (AdBtn) adToken_ = AdBtn->onClick.Add([this] { OnAd(); });
  if (freeBtn) freeToken_ = freeBtn->onClick.Add([this] { OnFree(); });
  if (mCloseBtn) closeToken_ = mCloseBtn->onClick.Add([this] { OnCloseClick(); });
  SetDate();
  SetBtn();
}

void RotaryTableView::OnClose(const engine::Value&) { RemoveHandlers(); }

void RotaryTableView::RemoveHandlers() {
  adToken_.Disconnect();
  freeToken_.Disconnect();
  closeToken_.Disconnect();
}

// Writes each slot's icon and amount for the player's current level and income. Needs game and cfg
// from OnOpen(). An item whose ID is no longer in the table keeps what it showed.
void RotaryTableView::SetDate() {
  const RotaryTable& wheel = *game->rotaryTable;
  const int level = GameData::Instance().UserGameData().Level;
  for (RotaryTableViewItem& item : rtvItem) {
    const RotaryTableConfig* prize = cfg->Find(item.ID);
    if (!prize) continue;
    std::string value;
    switch (static_cast<RotaryTable::PrizeType>(prize->RewardType)) {
      case RotaryTable::PrizeType::gold:
        value = NumUtils::SimpleToNormalValue(wheel.GoldPrize(*prize, level));
        break;
      case RotaryTable::PrizeType::diamond:
        value = prize->GoldReward;
        break;
      case RotaryTable::PrizeType::speedUpbuff:
        value = Localization::Instance().GetValue("RotaryTable.Min",
                                                  {Minutes(RotaryTable::BoostSeconds(*prize))});
        break;
      default:
        // The income prize shows the gold it pays: ten minutes of what the harbour earns now.
        value = NumUtils::SimpleToNormalValue(Income());
        break;
    }
    item.SetDate(prize->Icon, value);
  }
}

// Gives a default BigNumber while the port or factory manager is missing, so the slots can still
// be filled.
BigNumber RotaryTableView::Income() const {
  if (!game || !game->portManager || !game->factoryManager) return BigNumber();
  return RotaryTable::IncomePrize(*game->portManager, *game->factoryManager);
}

void RotaryTableView::SetBtn() {
  const bool free = game && game->rotaryTable && game->rotaryTable->RotaryTableDatas.ISfree;
  SetVisible(freeBtn, free);
  SetVisible(AdBtn, !free);
}

void RotaryTableView::OnFree() {
  if (spinning_ || !game) return;
  game->rotaryTable->FreeRitaryOnce();
  SetVisible(freeBtn, false);
  // The free spin is the wheel's free box.
  ControllerManager::Instance().SendMessage(
      "TaskCtr", "Tick", {static_cast<int>(TaskType::freeBoxTimes), engine::Value{}});
  StartRotaey();
}

void RotaryTableView::OnAd() {
  if (spinning_ || !game) return;
  AdManager::Instance().ShowRewardAd(adType, [this, life = LifeToken()] {
    // The callback can arrive after the window is gone, so life is tested before spinning_, which
    // is a member of the window. The second test ignores a reward that arrives during a running
    // spin.
    if (life.expired() || spinning_) return;
    SetVisible(AdBtn, false);
    StartRotaey();
  });
}

void RotaryTableView::OnCloseClick() {
  // Both buttons are hidden during a spin, and SetBtn() shows one again only after the prize is
  // paid.
  if (!Visible(AdBtn) && !Visible(freeBtn)) return;
  GameSound::Play("closeView");
  Close();
}

void RotaryTableView::StartRotaey() {
  if (!View || !game) return;
  const OVAd* ad = KTGameCtr::OVad;
  // Without an ad object the draw is made as if double XP were not enabled.
  const int slot = game->rotaryTable->DrawSlot(ad && ad->IsDoubleXPEnable());
  landing_ = slot;
  spinning_ = true;
  // The slots show what they pay as the spin starts, and the spin pays exactly that.
  SetDate();
  // Taken in the same call that fills the slots and kept until Reward(), because the income may
  // change during the three seconds of the turn.
  spinIncome_ = Income();
  const engine::Vector2 range = Pos[static_cast<std::size_t>(slot)];
  // Any angle in the slot's range will do, so the wheel does not stop at the same spot each time.
  // With the default Pos, slot 1 may draw 300, within 275 to 325; the wheel then turns 2880 + 300
  // = 3180 degrees, eight full turns and 300 more.
  const float angle = engine::Random::Range(range.x, range.y);
  // The spin tween has View as its target, so this stops one still running. The angles in Pos are
  // measured from zero, hence the reset before the turn.
  engine::tween::Kill(*View);
  View->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  lastTickAngle_ = 0.0f;
  GameSound::Play("normalClick");
  engine::Node* wheel = View;
  engine::tween::Value<float>(0.0f, kFullTurns + angle, kSpinSeconds,
                              [this, wheel](float turned) {
                                wheel->SetLocalEulerAngles({0.0f, 0.0f, -turned});
                                if (turned - lastTickAngle_ >= kSlotDegrees) {
                                  // Moves on by one slot instead of jumping to the current angle,
                                  // so steps passed in a long frame are caught up with one tick
                                  // per update.
                                  lastTickAngle_ += kSlotDegrees;
                                  GameSound::Play("normalClick");
                                }
                              })
      .SetEase(engine::tween::Ease::OutQuad)
      .SetTarget(*View)
      .OnComplete([this, slot] {
        spinning_ = false;
        // Paying comes before SetBtn(), because a visible button allows both the next spin and
        // closing.
        Reward(slot);
        SetBtn();
      });
}

void RotaryTableView::Reward(int slot) {
  if (!game) return;
  // Uses the income stored at the start of the spin, not a new reading; the grant is kept for
  // LastGrant().
  lastGrant_ = game->rotaryTable->Reward(slot, GameData::Instance().UserGameData(), KTGameCtr::OVad,
                                         spinIncome_);
  GameSound::Play("userUpgradeGold");
  if (lastGrant_.bigGold) EventCenter::Broadcast(EGameEvent::BigGoldEffectPlay);
}

}  // namespace Orvane
