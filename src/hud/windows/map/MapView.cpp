/*
 * Builds one entry per place the first time the window opens, then redraws and rewires those same
 * entries at later openings. The view index k is turned into a place id for the config, the income
 * and the drawing, while Visit passes the index itself to GoVisitPark. SetDate works out whether a
 * place is reachable, the entry keeps the answer, and Visit asks the entry for it on a click.
 */
#include "hud/windows/map/MapView.h"

#include <string>

#include "config/OVGameConfig.h"
#include "core/ControllerManager.h"
#include "core/GameSound.h"
#include "core/ui/UIUtils.h"
#include "data/GameData.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/KTGameCtr.h"
#include "hud/windows/map/MapViewItem.h"

namespace Orvane {

namespace {

// The port plus every park, so four park ids would make k run from 1 to 5.
constexpr int kPlaces = static_cast<int>(OVGameConfig::DefaultParkID.size()) + 1;

// k must lie in 1 to kPlaces: 1 gives the port, 2 gives DefaultParkID[0], 3 gives
// DefaultParkID[1].
int PlaceIdOf(int k) {
  return k == 1 ? OVGameConfig::DefaultPortID
                : OVGameConfig::DefaultParkID[static_cast<std::size_t>(k - 2)];
}

}  // namespace

void MapView::OnOpen(const engine::Value& arg) {
  GameSound::Play("openView");
  TheCurrent = arg.ToInt();
  game = ControllerManager::Instance().GetController<KTGameCtr>("KTGameCtr");
  if (popupCenterRect && bgImage) UIUtils::PopupScaleToCenter(*popupCenterRect, *bgImage, 0.0f);
  // Entries are made only while the map is empty, so a reopening does not stack a second set over
  // the first.
  if (upgradelist_.empty() && Items && Item.build) {
    for (int k = 1; k <= kPlaces; ++k) {
      engine::Node* entry = engine::Resources::Instantiate(Item, Items);
      auto* item = entry ? entry->GetComponent<MapViewItem>() : nullptr;
      if (!item) break;
      entry->SetActive(true);
      entry->SetName("Item" + std::to_string(k));
      auto* rect = engine::ui::RectTransform::Of(*entry);
      // Entries run downwards: with a height of 100 and a spacing of 20, k = 3 lands at y = -240.
      rect->SetAnchoredPosition(
          {0.0f, -static_cast<float>(k - 1) * (rect->SizeDelta().y + itemSpacing)});
      upgradelist_[k] = item;
    }
  }
  if (!game || !game->IsBuilt()) {
    engine::Log::Error("the map opened without the game");
    return;
  }
  // The entries outlive a closing, so old handlers go first; otherwise one click could call Visit
  // twice.
  handlers_.Disconnect();
  for (auto& [k, item] : upgradelist_) {
    SetDate(k, *item);
    if (item->Btn) handlers_ += item->Btn->onClick.Add([this, k = k] { Visit(k); });
  }
}

void MapView::OnClose(const engine::Value& /*arg*/) { handlers_.Disconnect(); }

void MapView::SetDate(int k, MapViewItem& item) {
  const int id = PlaceIdOf(k);
  const int need = k == 1 ? 0 : OVGameConfig::GetParkConfig(id).UnlockLevel;
  OVPark* park = k == 1 ? nullptr : game->factoryManager->GetPark(id);
  const bool built = k == 1 || park != nullptr;
  std::string value;
  if (built) {
    value = NumUtils::SimpleToNormalValue(k == 1 ? game->portManager->GetOutputPerSecond()
                                                 : park->GetOutputPerSecond());
  }
  // A built place is reachable at whatever level. A park needing level 10 is locked at 9 and opens
  // at 10, even before it is built.
  const bool reachable = built || GameData::Instance().UserGameData().Level >= need;
  item.SetDate(id, value, reachable, need, id == TheCurrent);
}

void MapView::Visit(int k) {
  auto it = upgradelist_.find(k);
  // Reachable() holds the answer of the last drawing; the level is not read again here.
  if (it == upgradelist_.end() || !it->second->Reachable() || !game) return;
  game->factoryManager->GoVisitPark(k);
  Close();
}

}  // namespace Orvane
