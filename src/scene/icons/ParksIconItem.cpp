/*
 * Runs one park's icon from a single scene anchor. The constructor finds the pieces and hooks the
 * tap, SetDate stores the anchor, and SetPos moves the icon over it and refreshes the red dot. The
 * owner supplies the economy and opens the window, so it must outlive the item.
 */
#include "scene/icons/ParksIconItem.h"

#include "config/OVGameConfig.h"
#include "economy/Economy.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "scene/icons/IconPieces.h"
#include "scene/icons/SceneUpIcon.h"

namespace Orvane {

using namespace icon_pieces;

ParksIconItem::ParksIconItem(engine::Node& item, int id, OVPark* park, SceneUpIcon& owner)
    : ovPark(park), ParkID(id), ParkItem(&item), owner_(&owner) {
  UpIcon = Child(item, "UpIcon");
  Icon = Child(item, "UpIcon/Icon");
  UpIconIcon = Child(item, "UpIcon/Icon/Icon");
  UpIconBtn = ButtonAt(item, "UpIcon/Icon/Button");
  if (Icon) bob_ = StartBob(*Icon);
  if (UpIconBtn) tap_ = UpIconBtn->onClick.Add([this] { Tap(); });
  Show(UpIconIcon, false);
}

ParksIconItem::~ParksIconItem() { bob_.Kill(); }

void ParksIconItem::Tap() { owner_->Open(kWindow, engine::Value(ParkID)); }

void ParksIconItem::SetDate(engine::Node* s) { VectorSlider = s; }

bool ParksIconItem::CanUpgrade() const {
  Economy* game = owner_->Game();
  // Without a built game or a park there is nothing to price, so the dot stays off.
  if (!game || !ovPark) return false;
  using T = OVGameConfig::UpgradePointType;
  // The first affordable track settles the answer; the dot does not tell which one it was.
  for (T type : {T::parkFrequencyLevel, T::parkTowerVolumeLevel, T::parkQueueVolumeLevel}) {
    if (game->Shop().QuotePark(ParkID, type).Affordable()) return true;
  }
  return false;
}

bool ParksIconItem::RedDotShown() const { return UpIconIcon && UpIconIcon->ActiveSelf(); }

void ParksIconItem::SetPos(bool IsOpen) {
  _IsOpen = IsOpen;
  if (UpIconBtn) Show(&UpIconBtn->node(), IsOpen);
  if (!HasAnchors()) return;
  PlaceOver(UpIcon, *VectorSlider.Get(), *ParkItem);
  Show(UpIconIcon, _IsOpen && CanUpgrade());
}

}  // namespace Orvane
