/*
 * Keeps one card per manager of a place and runs the hiring and boosting behind it. Show binds the
 * cards to a place, makes those still missing, connects their buttons and draws them. ShowAD and
 * SubGold buy through the shop and then use ConsumeRefresh to redraw the card and call the
 * window's redraw callback. Refresh is for repeated calls: it moves the boost sliders, quotes gold
 * hires again and notices when a boost has ended.
 */
#include "hud/windows/dock/ManagerCards.h"

#include <string>

#include "config/OVGameConfig.h"
#include "config/OVManagerConfig.h"
#include "economy/Economy.h"
#include "economy/OVManager.h"
#include "economy/OVPark.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "game/KTGameCtr.h"
#include "hud/windows/dock/UpgradeDockViewManagerItem.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdScenes.h"

namespace Orvane {

// A non-null result also proves that game_ is set and built, which the other methods rely on when
// they use game_ after this check.
OVManager* ManagerCards::Managers() const {
  if (!game_ || !game_->IsBuilt()) return nullptr;
  if (place_ == OVGameConfig::DefaultPortID) return &game_->portManager->Managers();
  OVPark* park = game_->factoryManager->GetPark(place_);
  return park ? &park->Managers() : nullptr;
}

UpgradeDockViewManagerItem* ManagerCards::Card(int id) const {
  // Looking up with find avoids inserting a null card, which Show would then count as already
  // made.
  auto it = cards_.find(id);
  return it == cards_.end() ? nullptr : it->second;
}

// Connections are only added to clicks, so the caller must disconnect the old ones before calling
// again, or a tap would run twice.
void ManagerCards::Show(KTGameCtr* game, int placeID, engine::Node* parent,
                        const engine::Prefab& card, engine::Connections& clicks,
                        std::weak_ptr<const void> life, Redraw redraw) {
  game_ = game;
  place_ = placeID;
  life_ = std::move(life);
  redraw_ = std::move(redraw);
  OVManager* managers = Managers();
  if (!managers) return;
  for (auto& [id, item] : cards_) {
    // Cards are shared between places: one whose id this place lacks is hidden and kept for later.
    item->node().SetActive(managers->Config().Find(id) != nullptr);
  }
  for (const OVManagerConfig& config : managers->Config()) {
    if (cards_.count(config.ID)) continue;
    engine::Node* made =
        parent && card.build ? engine::Resources::Instantiate(card, parent) : nullptr;
    auto* item = made ? made->GetComponent<UpgradeDockViewManagerItem>() : nullptr;
    if (!item) {
      engine::Log::Error("a place window has no manager card template");
      return;
    }
    made->SetName(std::to_string(config.ID));
    made->SetActive(true);
    cards_[config.ID] = item;
  }
  for (const OVManagerConfig& config : managers->Config()) {
    UpgradeDockViewManagerItem* item = cards_[config.ID];
    const int id = config.ID;
    if (engine::ui::Button* boost = item->Btn.Get()) {
      clicks += boost->onClick.Add([this, id] { ShowAD(id); });
    }
    if (engine::ui::Button* hire = item->LockButton.Get()) {
      // UpgradeType 0 hires for gold; any other value hires through a rewarded video.
      if (config.UpgradeType != 0) {
        clicks += hire->onClick.Add([this, id] { ShowAD(id); });
      } else {
        clicks += hire->onClick.Add([this, id] { SubGold(id); });
      }
    }
    Draw(id, config);
  }
}

void ManagerCards::Draw(int id, const OVManagerConfig& config) {
  OVManager* managers = Managers();
  UpgradeDockViewManagerItem* item = Card(id);
  if (!managers || !item) return;
  item->SetTheManagerItem(*managers, id, config, game_->Game().Shop().QuoteHire(place_, id));
}

void ManagerCards::ShowAD(int id) {
  // Quoted before the video, so that nobody watches one for a purchase the shop would refuse.
  if (!Managers() || !game_->Game().Shop().QuoteManagerAd(place_, id).Affordable()) return;
  const int place = place_;
  AdManager::Instance().ShowRewardAd(
      static_cast<int>(AdScenes::UpgradeManager), [this, id, place, life = life_] {
        // The window may have gone, or moved on to another place, while the video played.
        if (life.expired() || !game_ || !game_->IsBuilt()) return;
        // The purchase goes to the place where the video was started, even if place_ has changed
        // since; the card is redrawn only when both still match.
        const PurchaseOutcome outcome = game_->Game().Shop().TryManagerAd(place, id);
        if (outcome.Bought() && place == place_) ConsumeRefresh(id);
      });
}

void ManagerCards::SubGold(int id) {
  if (!Managers()) return;
  // The shop checks the gold itself: a tap that reaches a stale button is refused, not paid.
  const PurchaseOutcome outcome = game_->Game().Shop().TryHire(place_, id);
  if (!outcome.Bought()) {
    engine::Log::Debugf("place window: the hire was refused ({})",
                        PurchaseRefusalName(outcome.refusal));
  }
  // This runs after a refusal too, which brings a stale card up to date.
  ConsumeRefresh(id);
}

void ManagerCards::ConsumeRefresh(int id) {
  OVManager* managers = Managers();
  const OVManagerConfig* config = managers ? managers->Config().Find(id) : nullptr;
  if (!config) return;
  Draw(id, *config);
  // The callback runs either way; its flag is true only while a boost of BuffType 2 is active.
  if (redraw_) redraw_(managers->IsBuffTime(id) && config->BuffType == 2);
}

void ManagerCards::Refresh() {
  OVManager* managers = Managers();
  if (!managers) return;
  Purchases shop = game_->Game().Shop();
  for (const OVManagerConfig& config : managers->Config()) {
    UpgradeDockViewManagerItem* card = Card(config.ID);
    if (!card) continue;
    // A visible slider means the card was last drawn with a boost, so finding none active now
    // means it has just ended and the card needs a full redraw.
    if (card->SliderShown()) {
      if (managers->IsBuffTime(config.ID)) {
        const auto& left = managers->Record().BuffTime;
        // The record is keyed by the id as text, and a missing entry counts as 0.
        auto t = left.find(std::to_string(config.ID));
        card->SetSlider(managers->GetBuffTime(config.ID), t == left.end() ? 0 : t->second);
      } else {
        Draw(config.ID, config);
        // The rows' costs rise again when a cost reduction ends.
        if (config.BuffType == 2 && redraw_) redraw_(true);
      }
    } else if (config.UpgradeType == 0) {
      // Gold changes between calls, so hire buttons paid in gold need a new quote each time.
      card->SetHireButton(shop.QuoteHire(place_, config.ID));
    }
  }
}

}  // namespace Orvane
