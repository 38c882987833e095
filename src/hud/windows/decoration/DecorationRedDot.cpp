/*
 * Looks for one decoration of the current place that can be bought now and shows or hides the dot
 * to match. InIt starts on the port and SwitchFactory moves to another place; both check at once,
 * while Update repeats the check on a timer.
 */
#include "hud/windows/decoration/DecorationRedDot.h"

#include "config/OVGameConfig.h"
#include "economy/Economy.h"
#include "economy/OVDecoration.h"
#include "economy/OVPark.h"
#include "economy/OVParkManager.h"
#include "economy/OVPortManager.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "game/KTGameCtr.h"

namespace Orvane {

void DecorationRedDot::InIt(KTGameCtr& game) {
  controller = &game;
  SwitchFactory(1);
}

void DecorationRedDot::SwitchFactory(int index) {
  if (index <= 1) {
    ID = OVGameConfig::DefaultPortID;
  } else {
    const auto i = static_cast<std::size_t>(index - 2);
    // Index 2 reads entry 0. An index past the list gives ID 0, for which Decorations returns null
    // and the dot is hidden.
    ID = i < OVGameConfig::DefaultParkID.size() ? OVGameConfig::DefaultParkID[i] : 0;
  }
  Check();
}

OVDecoration* DecorationRedDot::Decorations() const {
  if (!controller || !controller->IsBuilt() || ID == 0) return nullptr;
  if (ID == OVGameConfig::DefaultPortID) return &controller->portManager->Decorations();
  OVPark* park = controller->factoryManager->GetPark(ID);
  return park ? &park->Decorations() : nullptr;
}

void DecorationRedDot::Update() {
  if (!Decorations()) return;
  Timer += engine::Time::DeltaTime();
  if (Timer <= kPeriod) return;
  Timer -= kPeriod;
  Check();
}

void DecorationRedDot::Check() {
  OVDecoration* decorations = Decorations();
  bool show = false;
  if (decorations) {
    const int last = ID == OVGameConfig::DefaultPortID ? 2 : 3;
    Purchases shop = controller->Game().Shop();
    // Types 0 to 2 are tried for the port and 0 to 3 for a park, stopping at the first hit.
    for (int t = 0; t <= last && !show; ++t) {
      const auto type = static_cast<OVGameConfig::DecorationType>(t);
      show = decorations->IsUnlock(type) && shop.QuoteDecoration(ID, type).Affordable();
    }
  }
  if (engine::Node* dot = RedDot.Get(); dot && dot->ActiveSelf() != show) dot->SetActive(show);
}

}  // namespace Orvane
