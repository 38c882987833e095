/*
 * Fills and drives the window of a single dock: two upgrade rows, a rebuild paid for by a video,
 * and the port's manager cards. Opening resolves the dock, draws the rows, then attaches the taps.
 * An action asks the shop, redraws texts and prices through SetDateDock, and sets the timer to one
 * second so that the next OnUpdate runs RefreshButtons, which decides the grey and "max" states.
 * Rows, purchase types and tap indexes share one order: booth speed at 0, ticket at 1.
 */
#include "hud/windows/dock/UpgradeDockView.h"

#include <algorithm>

#include "config/OVGameConfig.h"
#include "core/ControllerManager.h"
#include "core/ui/UIUtils.h"
#include "data/NumUtils.h"
#include "economy/Economy.h"
#include "economy/OVDock.h"
#include "economy/OVManager.h"
#include "economy/OVPortManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/KTGameCtr.h"
#include "hud/windows/PlaceArt.h"
#include "hud/windows/dock/PlaceTitle.h"
#include "hud/windows/dock/UpgradeDockViewItem.h"
#include "services/Localization.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdScenes.h"

namespace Orvane {

namespace {

using UpgradePointType = OVGameConfig::UpgradePointType;

// Indexed by row number, so the order must match the order in which OnOpen fills Upgradelist.
constexpr UpgradePointType kRowTypes[] = {UpgradePointType::dockBoothSpeedLevel,
                                          UpgradePointType::dockTicketLevel};

// A row at its last level, or stopped until the next rebuild, shows "max" and stays grey.
bool ShowsMax(const PurchaseQuote& quote) {
  return quote.refusal == PurchaseRefusal::MaxLevel ||
         quote.refusal == PurchaseRefusal::NeedsRebuild;
}

// The list must not be empty, and callers test for that first. With five entries, index 5 reads
// entry 4 and index -1 reads entry 0.
template <typename T>
const T& Clamped(const std::vector<T>& list, int index) {
  return list[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

}  // namespace

// Null until the game is built. A non-null result also proves that `controller` can be used, which
// is why the other methods test Dock() before they reach for the shop.
OVDock* UpgradeDockView::Dock() const {
  return controller && controller->IsBuilt() ? controller->portManager->GetDock(ID) : nullptr;
}

OVManager* UpgradeDockView::Managers() const {
  return controller && controller->IsBuilt() ? &controller->portManager->Managers() : nullptr;
}

void UpgradeDockView::OnOpen(const engine::Value& arg) {
  controller = ControllerManager::Instance().GetController<KTGameCtr>("KTGameCtr");
  if (popupCenterRect && bgImage) {
    UIUtils::PopupScaleToCenter(*popupCenterRect.Get(), *bgImage.Get(), 0.0f);
  }
  ID = ParsePlaceID(arg);
  // ID has to be set before this test, because Dock() looks the dock up by it. A bad argument
  // closes the window before any row is made or any tap attached.
  if (!Dock()) {
    engine::Log::Errorf("the dock window was opened for {}, which is no open dock", arg.ToString());
    Close();
    return;
  }
  // The rows outlive a closing, so a later opening reuses them and only redraws and reconnects
  // them.
  if (Upgradelist.empty()) {
    for (int i = 0; i < 2; ++i) {
      engine::Node* row = ItemParent && Item.build
                              ? engine::Resources::Instantiate(Item, ItemParent.Get())
                              : nullptr;
      auto* item = row ? row->GetComponent<UpgradeDockViewItem>() : nullptr;
      if (!item) {
        engine::Log::Error("the dock window has no row template");
        return;
      }
      row->SetName(i == 0 ? "Booth" : "Ticket");
      row->SetActive(true);
      Upgradelist.push_back(item);
    }
  }
  SetDateDock();
  // Old handlers go first, or a tap after a second opening would buy twice. TheManager adds the
  // cards' taps to this same set further down, so the clearing must stay ahead of that call.
  clicks_.Disconnect();
  for (std::size_t i = 0; i < Upgradelist.size(); ++i) {
    UpgradeDockViewItem* row = Upgradelist[i];
    const int index = static_cast<int>(i);
    // The index is captured by value and later selects the purchase type from kRowTypes.
    if (engine::ui::Button* buy = row->Btn.Get()) {
      clicks_ += buy->onClick.Add([this, index] { ClickUpgradeDock(index); });
    }
    // Both rows get the handler, but SetDateDock offers the video only on the ticket row.
    if (engine::ui::Button* ad = row->ADBtn.Get()) {
      clicks_ += ad->onClick.Add([this] { Rebuild(); });
    }
  }
  const std::string port = std::to_string(OVGameConfig::DefaultPortID);
  SetSprite(TitleIcon.Get(), port);
  SetSprite(TitleIconText.Get(), PlaceArt::LetteringSprite(OVGameConfig::DefaultPortID));
  if (engine::ui::Text* title = tMP.Get()) {
    // The name is looked up by place id: dock 3 reads the key "Park.Name3".
    const std::string name = "Park.Name" + std::to_string(ID);
    title->SetText(Localization::Instance().GetValue(name));
  }
  TheManager();
  if (popupCenterRect) {
    // The inner group is laid out before the background that contains it, so the outer pass works
    // with the group's new size.
    if (engine::Node* group = popupCenterRect->Find("bg/Group")) {
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(
          *engine::ui::RectTransform::Of(*group));
    }
    if (engine::Node* bg = popupCenterRect->Find("bg")) {
      engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*engine::ui::RectTransform::Of(*bg));
    }
  }
}

void UpgradeDockView::OnClose(const engine::Value& /*arg*/) { clicks_.Disconnect(); }

void UpgradeDockView::OnDestroy() { clicks_.Disconnect(); }

// Redraws the rows' texts, prices and rebuild state from fresh quotes. It leaves the buy buttons'
// affordability to RefreshButtons, so callers also set the timer to have that follow on the next
// frame.
void UpgradeDockView::SetDateDock() {
  OVDock* dock = Dock();
  if (!dock || Upgradelist.size() < 2) return;
  Purchases shop = controller->Game().Shop();
  const std::string button = "btn_" + std::to_string(OVGameConfig::DefaultPortID);
  const OVDockData& record = dock->Record();
  const OVDockLevels& levels = dock->Levels();
  Localization& text = Localization::Instance();

  const PurchaseQuote booth = shop.QuoteDock(ID, UpgradePointType::dockBoothSpeedLevel);
  UpgradeDockViewItem& row0 = *Upgradelist[0];
  // The empty last argument marks a row without a ticket price.
  row0.SetDate("BoothSpeedLv", button, text.GetValue("BoothSpeedLv"),
               NumUtils::SimpleToNormalValue(booth.cost), "");
  // At a rebuild point this row shows a grey "max" and no level notice, since the video is offered
  // on the ticket row.
  row0.SetRebuild(true, booth.refusal == PurchaseRefusal::NeedsRebuild, false);

  const PurchaseQuote ticket = shop.QuoteDock(ID, UpgradePointType::dockTicketLevel);
  // The table's lists end at the last level; a dock there reads their last entries.
  const BigNumber price = levels.TicketPrice.empty()
                              ? BigNumber()
                              : NumUtils::Parse(Clamped(levels.TicketPrice, record.TicketLevel));
  // Three cases follow for the ticket row. With no rebuild due, it is a plain buy row whatever the
  // player's level. With one due and the level reached, the video button replaces the buy button.
  // With one due and the level too low, the notice appears and IsRebuild is passed as false, so
  // the video stays hidden.
  const bool enough = dock->CuruserLevelIsEnough();
  const bool due = dock->CurIsReDockTicket(record.TicketLevel);
  UpgradeDockViewItem& row1 = *Upgradelist[1];
  row1.SetDate("TicketLv", button, text.GetValue("TicketLv"),
               NumUtils::SimpleToNormalValue(ticket.cost), NumUtils::SimpleToNormalValue(price));
  // The level notice belongs to a rebuild that is due; before one it would only mislead.
  row1.SetRebuild(enough || !due, enough && due, true);
  // The level is written even while the notice is hidden; an empty table gives 0.
  const int need =
      levels.RebuildNeedLevel.empty() ? 0 : Clamped(levels.RebuildNeedLevel, record.TicketLevel);
  row1.SetNeedLv(text.GetValue("Map.Lock", {std::to_string(need)}));
}

// Redraws after a refusal too, so that the row shows the state the shop judged by.
void UpgradeDockView::ClickUpgradeDock(int row) {
  if (!Dock()) return;
  const PurchaseOutcome outcome =
      controller->Game().Shop().TryDock(ID, kRowTypes[static_cast<std::size_t>(row)]);
  if (!outcome.Bought()) {
    engine::Log::Debugf("dock window: the purchase was refused ({})",
                        PurchaseRefusalName(outcome.refusal));
  }
  SetDateDock();
  timer = 1.0f;
}

// The quote is asked before the video, so that nobody watches one for a rebuild that would be
// refused at that moment. TryRebuild decides again afterwards, because the state can change while
// the video plays.
void UpgradeDockView::Rebuild() {
  if (!Dock() || !controller->Game().Shop().QuoteRebuild(ID).Affordable()) return;
  const int dockID = ID;
  AdManager::Instance().ShowRewardAd(
      static_cast<int>(AdScenes::UpgradeDockTicket), [this, dockID, life = LifeToken()] {
        // The life token is tested first, because the other tests read members of a window that
        // may be gone.
        if (life.expired() || !controller || !controller->IsBuilt()) return;
        const PurchaseOutcome outcome = controller->Game().Shop().TryRebuild(dockID);
        if (!outcome.Bought()) {
          engine::Log::Debugf("dock window: the rebuild was refused ({})",
                              PurchaseRefusalName(outcome.refusal));
        }
        // The rebuild goes to the dock the video was started for. If the window shows another dock
        // by now, only the redraw is skipped.
        if (dockID != ID) return;
        SetDateDock();
        timer = 1.0f;
      });
}

// The cards belong to the port and not to one dock, hence DefaultPortID instead of ID. Their
// callback redraws the row prices only when a cost bonus changed, but brings the button refresh
// forward each time.
void UpgradeDockView::TheManager() {
  if (!Managers()) return;
  UpgradeManagerlist.Show(controller, OVGameConfig::DefaultPortID, ManagerParent.Get(),
                          TheManagerItem, clicks_, LifeToken(), [this](bool costsChanged) {
                            if (costsChanged) SetDateDock();
                            timer = 1.0f;
                          });
  timer = 1.0f;
}

void UpgradeDockView::OnUpdate() {
  timer += engine::Time::DeltaTime();
  if (timer < 1.0f) return;
  // Subtracting keeps the remainder, so the pace does not drift: 1.016 leaves 0.016. After a long
  // frame that brings the timer to 3.2, the next frames refresh as well until it falls below one
  // second.
  timer -= 1.0f;
  RefreshButtons();
}

void UpgradeDockView::RefreshButtons() {
  if (!Managers() || !Dock()) return;
  // The cards go before the quotes, so that the buttons follow whatever the cards' refresh
  // changed.
  UpgradeManagerlist.Refresh();
  Purchases shop = controller->Game().Shop();
  // The bound of 2 keeps the index inside kRowTypes.
  for (std::size_t i = 0; i < Upgradelist.size() && i < 2; ++i) {
    const PurchaseQuote quote = shop.QuoteDock(ID, kRowTypes[i]);
    Upgradelist[i]->SetButton(quote.Affordable(), ShowsMax(quote));
  }
}

}  // namespace Orvane
