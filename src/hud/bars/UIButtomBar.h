#pragma once

#include <array>

#include "economy/Purchase.h"
#include "engine/core/Connection.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace Orvane {

class KTGameCtr;
class KTPage;
class NewHandCtr;
class UpgradeButton;

// The row of three upgrade buttons at the bottom of the main page: for the port the boat
// speed, the boat size and the dock; for a park its ticket price, ride speed and seats. It
// redraws every fourth frame, sweeps a light across one button now and then, queues the
// tutorial's dock step and finishes the tutorial on the first purchase.
class UIButtomBar : public engine::Component {
 public:
  engine::ui::TrackedRef<UpgradeButton> UpgradeTicket;
  engine::ui::TrackedRef<UpgradeButton> UpgradeSpeed;
  engine::ui::TrackedRef<UpgradeButton> UpgradeTube;
  int IndexID = 1;
  float timer = 0.0f;
  int UpgradeLoopsIndex = 0;

  void InIt(KTGameCtr& game, KTPage& page);
  void SwitchFactory(int index);
  void Update() override;
  void OnDestroy() override;

  // Redraws the three buttons from the simulation.
  void SetDate();

  // What one of the three buttons stands for at a place: its stat and the text that names its
  // icon sprite and its caption's language key.
  struct Slot {
    int type = 0;  // OVGameConfig::UpgradePointType
    const char* key = "";
  };
  static const std::array<Slot, 3>& SlotsOf(int indexID);

 private:
  std::array<UpgradeButton*, 3> Buttons() const;

  void ClickUpgrade();
  void Unbind();
  // What one level of a slot at a place would cost and whether it can be bought now, and the
  // purchase itself: the bar's one way into the economy.
  PurchaseQuote Quote(int indexID, int parkId, int slot) const;
  void Purchase(int indexID, int parkId, int slot);
  void SetNewHand();

  KTGameCtr* m_game = nullptr;
  KTPage* m_page = nullptr;
  NewHandCtr* newHandCtr = nullptr;
  std::array<engine::Connection, 3> m_clicks;
};

}  // namespace Orvane
