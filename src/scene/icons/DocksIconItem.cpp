/*
 * Ties one dock's icon object to the dock's state. The constructor finds the child nodes, starts
 * the bob and hooks the tap; SetDate then supplies the anchors, and SetPos, called again and again
 * by the owner, places the pieces and refreshes the bar and the red dot. Prices and window opening
 * both go through the owner, which must therefore outlive the item.
 */
#include "scene/icons/DocksIconItem.h"

#include "config/OVGameConfig.h"
#include "economy/Economy.h"
#include "economy/OVDock.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "scene/icons/IconPieces.h"
#include "scene/icons/SceneUpIcon.h"

namespace Orvane {

using namespace icon_pieces;

DocksIconItem::DocksIconItem(engine::Node& item, int id, OVDock* dock, SceneUpIcon& owner)
    : ovDock(dock), DockID(id), DockItem(&item), owner_(&owner) {
  UpIcon = Child(item, "UpIcon");
  Icon = Child(item, "UpIcon/Icon");
  UpIconIcon = Child(item, "UpIcon/Icon/Icon");
  UpIconBtn = ButtonAt(item, "UpIcon/Icon/Button");
  Slider = Child(item, "Slider");
  SliderParnet = Child(item, "Slider/Parent");
  if (engine::Node* value = Child(item, "Slider/Parent/Value"))
    SliderValue = value->GetComponent<engine::ui::Image>();
  if (Icon) bob_ = StartBob(*Icon);
  if (UpIconBtn) tap_ = UpIconBtn->onClick.Add([this] { Tap(); });
  Show(UpIconIcon, false);
  Show(SliderParnet, false);
}

DocksIconItem::~DocksIconItem() {
  // The bob loops without end, so it has to be stopped along with the item.
  bob_.Kill();
  fill_.Kill();
}

void DocksIconItem::Tap() { owner_->Open(kWindow, engine::Value(DockID)); }

void DocksIconItem::SetDate(engine::Node* s, engine::Node* u) {
  VectorSlider = s;
  UpIconSlider = u;
}

bool DocksIconItem::CanUpgrade() const {
  Economy* game = owner_->Game();
  if (!game || !ovDock) return false;
  using T = OVGameConfig::UpgradePointType;
  if (game->Shop().QuoteDock(DockID, T::dockBoothSpeedLevel).Affordable()) return true;
  return game->Shop().QuoteDock(DockID, T::dockTicketLevel).Affordable() &&
         ovDock->CuruserLevelIsEnough();
}

bool DocksIconItem::RedDotShown() const { return UpIconIcon && UpIconIcon->ActiveSelf(); }

void DocksIconItem::SetPos(bool IsOpen) {
  _IsOpen = IsOpen;
  if (UpIconBtn) Show(&UpIconBtn->node(), IsOpen);
  // The button follows IsOpen even without anchors, but everything below dereferences both of
  // them.
  if (!HasAnchors()) return;
  PlaceOver(Slider, *VectorSlider.Get(), *DockItem);
  PlaceOver(UpIcon, *UpIconSlider.Get(), *DockItem);

  const float v = ovDock ? ovDock->GetTicketTime() : 0.0f;
  if (SliderValue) {
    // An empty bar snaps to zero instead of sliding backwards. Otherwise a tween starts only when
    // the value differs from the last target t0: a step from 0.2 to 0.4 starts one tween, and
    // later calls that still read 0.4 let it run on.
    if (v == 0.0f) {
      fill_.Kill();
      t0 = 0.0f;
      SliderValue->SetFillAmount(0.0f);
    } else if (v != t0) {
      fill_.Kill();
      fill_ = engine::ui::FillAmount(*SliderValue, v, OVGameConfig::BaseTimeStep);
      t0 = v;
    }
  }
  Show(SliderParnet, v > 0.0f);

  // Booth speed first, then the ticket, which also waits for the player's level.
  Show(UpIconIcon, _IsOpen && CanUpgrade());
}

}  // namespace Orvane
