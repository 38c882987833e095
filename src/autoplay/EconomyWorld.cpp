#include "autoplay/EconomyWorld.h"

namespace Orvane {

EconomyWorld::EconomyWorld(int offlineSeconds) : economy(offlineSeconds) {
  // Nothing follows the visitors here but the ledger, which needs no ticks.
  economy.SetUnwatched();
  ledger_ = std::make_unique<VisitorLedger>(economy);
  for (OVPark* park : economy.Parks().Parks()) SellTickets(*park);
  connections_ += economy.Parks().CreatorNewPark.Add([this](OVPark& park) { SellTickets(park); });
  economy.Ad().Start();
}

EconomyWorld::~EconomyWorld() = default;

void EconomyWorld::SellTickets(OVPark& park) {
  // Without a listener here the ride sells no tickets; the scene is that listener in the game.
  connections_ += park.OnCustomerStartGame.Add(
      [](int, const CustomerPtr&, const std::string&, ParkSetting::CreatGoldPosition) {});
}

void EconomyWorld::Frame(float dt, float speedFactor) {
  economy.Data().Update(dt);
  economy.Update(dt, speedFactor);
}

}  // namespace Orvane
