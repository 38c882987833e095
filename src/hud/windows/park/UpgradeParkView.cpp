/*
 * Fills the park window from the shop's quotes and sends row clicks back to the shop. Drawing is
 * split in two: SetDate writes captions and prices, which change with a purchase, while SetButtons
 * sets what can be pressed, which also depends on the player's gold and so runs on the timer. A
 * purchase sets the timer to a full period, so the next OnUpdate refreshes the buttons and the
 * manager cards without waiting out the second.
 */
#include "hud/windows/park/UpgradeParkView.h"

#include <string>

#include "core/ControllerManager.h"
#include "core/GameSound.h"
#include "core/ui/UIUtils.h"
#include "data/NumUtils.h"
#include "economy/OVParkManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/KTGameCtr.h"
#include "hud/windows/PlaceArt.h"
#include "hud/windows/park/UpgradeParkViewItem.h"
#include "services/Localization.h"

namespace Orvane {

void UpgradeParkView::OnOpen(const engine::Value& arg) {
  closeSoon_ = false;
  GameSound::Play("openView");
  game = ControllerManager::Instance().GetController<KTGameCtr>("KTGameCtr");
  if (popupCenterRect && bgImage) UIUtils::PopupScaleToCenter(*popupCenterRect, *bgImage, 0.0f);
  // The rows are made once and reused by later openings, which only redraw them for another park.
  if (list.empty() && Group && Item.build) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
      engine::Node* row = engine::Resources::Instantiate(Item, Group);
      auto* item = row ? row->GetComponent<UpgradeParkViewItem>() : nullptr;
      if (!item) break;
      row->SetActive(true);
      row->SetName("Item" + std::to_string(i));
      auto* rect = engine::ui::RectTransform::Of(*row);
      // With a row height of 100 and a spacing of 24, row 2 sits at y = -248.
      rect->SetAnchoredPosition(
          {0.0f, -static_cast<float>(i) * (rect->SizeDelta().y + rowSpacing)});
      list.push_back(item);
    }
  }
  ID = arg.ToInt();
  park = game && game->IsBuilt() ? game->factoryManager->GetPark(ID) : nullptr;
  // The rest of the window needs both the park and a full set of rows, so a row that could not be
  // made also ends the opening here.
  if (!park || list.size() != kRows.size()) {
    engine::Log::Error("the park window opened for a park that is not open: " + arg.ToString());
    // An empty window would only stand in the way: it goes again on its first frame.
    closeSoon_ = true;
    return;
  }
  SetDate();
  // The rows and the manager cards share rowHandlers_, so it is emptied before either is wired;
  // doing it after would disconnect the new handlers.
  RemoveHandlers();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (engine::ui::Button* btn = list[i]->Btn) {
      rowHandlers_ += btn->onClick.Add([this, i] { ClickUpgradePark(static_cast<int>(i)); });
    }
  }
  PlaceArt::SetSprite(TitleIcon, PlaceArt::IconSprite(ID));
  PlaceArt::SetSprite(TitleIconText, PlaceArt::LetteringSprite(ID));
  PlaceArt::SetText(tMP, PlaceArt::Name(ID));
  UpgradeManagerlist.Show(game, ID, ManagerParent, TheManagerItem, rowHandlers_, LifeToken(),
                          [this](bool costsChanged) {
                            // Row captions and prices are written again only when the cards report
                            // changed costs; the buttons follow on the next update in either case.
                            if (costsChanged) SetDate();
                            timer = kRefreshSeconds;
                          });
  SetButtons();
  timer = 0.0f;
}

void UpgradeParkView::OnClose(const engine::Value& /*arg*/) { RemoveHandlers(); }

void UpgradeParkView::OnDestroy() { RemoveHandlers(); }

void UpgradeParkView::RemoveHandlers() { rowHandlers_.Disconnect(); }

void UpgradeParkView::SetDate() {
  if (!park) return;
  if (list.size() > 2) list[2]->node().SetActive(true);
  for (std::size_t i = 0; i < kRows.size() && i < list.size(); ++i) {
    // A track at its last level has no next price, so its price text stays empty and SetButton
    // shows the "max" mark.
    const PurchaseQuote quote = game->Game().Shop().QuotePark(ID, kRows[i].type);
    const std::string price = quote.refusal == PurchaseRefusal::MaxLevel
                                  ? std::string()
                                  : NumUtils::SimpleToNormalValue(quote.cost);
    list[i]->SetDate(kRows[i].key, "btn_" + std::to_string(ID),
                     Localization::Instance().GetValue(kRows[i].key), price, "");
  }
}

void UpgradeParkView::SetButtons() {
  if (!park) return;
  for (std::size_t i = 0; i < kRows.size() && i < list.size(); ++i) {
    const PurchaseQuote quote = game->Game().Shop().QuotePark(ID, kRows[i].type);
    list[i]->SetButton(quote.Affordable(), quote.refusal == PurchaseRefusal::MaxLevel);
  }
}

void UpgradeParkView::ClickUpgradePark(int row) {
  if (!park || row < 0 || row >= static_cast<int>(kRows.size())) return;
  game->Game().Shop().TryPark(ID, kRows[static_cast<std::size_t>(row)].type);
  // Drawn again whatever TryPark did, since its result is not read here.
  SetDate();
  timer = kRefreshSeconds;
}

void UpgradeParkView::OnUpdate() {
  if (closeSoon_) {
    closeSoon_ = false;
    Close();
    return;
  }
  if (!park) return;
  timer += engine::Time::DeltaTime();
  if (timer < kRefreshSeconds) return;
  // Subtracting keeps the remainder, so the refreshes do not drift: 1.02 becomes 0.02, not 0.
  timer -= kRefreshSeconds;
  UpgradeManagerlist.Refresh();
  SetButtons();
}

}  // namespace Orvane
