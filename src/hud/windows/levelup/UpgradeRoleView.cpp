/*
 * Pays the level-up reward, once as it is or multiplied after a video. Both buttons end in Take,
 * which asks the shop for the level-up and closes the window; closing then plays the effects and
 * tries to open the next park. The counter `opening_` ties a video to the opening that started it
 * and moves on at opening, taking and closing.
 */
#include "hud/windows/levelup/UpgradeRoleView.h"

#include <string>

#include "core/EventCenter.h"
#include "core/GameSound.h"
#include "core/ui/UIUtils.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/TrackedRef.h"
#include "game/KTGameCtr.h"
#include "services/UMManager.h"
#include "services/ads/AdManager.h"

namespace Orvane {

void UpgradeRoleView::OnOpen(const engine::Value& arg) {
  if (popupCenterRect && bgImage) UIUtils::PopupScaleToCenter(*popupCenterRect, *bgImage, 0.0f);
  game = arg.Pointer<KTGameCtr>();
  if (!game || !game->IsBuilt()) {
    engine::Log::Error("the level-up window opened without the game");
    return;
  }
  // The tripled amount is a copy: the reward itself stays what the take button pays.
  reward_ = game->player->LevelGoldReward();
  triple_ = reward_;
  triple_.Multiple(kAdFactor);
  if (text) text->SetText(NumUtils::SimpleToNormalValue(reward_));
  if (AdBtntext) AdBtntext->SetText(NumUtils::SimpleToNormalValue(triple_));
  // Clears earlier handlers, so that a repeated opening does not make one tap take twice.
  handlers_.Disconnect();
  ++opening_;
  if (CloseBtn) handlers_ += CloseBtn->onClick.Add([this] { OnTake(); });
  if (AdBtn) handlers_ += AdBtn->onClick.Add([this] { OnAd(); });
}

void UpgradeRoleView::OnTake() { Take(1.0f); }

void UpgradeRoleView::OnAd() {
  // The first video watched in this opening pays, while the window is still open; a video
  // that fails can be tried again.
  const int opening = opening_;
  engine::ui::TrackedRef<UpgradeRoleView> self(this);
  AdManager::Instance().ShowRewardAd(adType, [self, opening] {
    UpgradeRoleView* view = self.Get();
    // A video started at count 1 pays only while the count is still 1. Once Take or OnClose has
    // moved it to 2, a late result is dropped.
    if (!view || opening != view->opening_ || !view->IsOpen()) return;
    view->Take(kAdFactor);
  });
}

void UpgradeRoleView::Take(float factor) {
  // Advanced before the purchase, so any other video still pending is already out of date.
  ++opening_;
  if (!game) return;
  const PurchaseOutcome outcome = game->Game().Shop().TryLevelUp(factor);
  if (!outcome.Bought()) {
    engine::Log::Info("the level-up was refused: " +
                      std::string(PurchaseRefusalName(outcome.refusal)));
  }
  // The window closes after a refusal too.
  Close();
}

void UpgradeRoleView::OnClose(const engine::Value& /*arg*/) {
  handlers_.Disconnect();
  ++opening_;
  GameSound::Play("userUpgradeGold");
  EventCenter::Broadcast(EGameEvent::BigGoldEffectPlay);
  // Comes after the level-up, because Take buys before it closes, so the shop judges the next park
  // by the new level.
  if (game && game->IsBuilt()) game->Game().Shop().TryUnlockNextPark();
  GameSound::Play("closeView");
  UMManager::Instance().CallUm("UpgradeRoleLv" +
                               std::to_string(GameData::Instance().UserGameData().Level));
}

}  // namespace Orvane
