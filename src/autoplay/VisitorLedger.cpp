/*
 * Keeps running totals of visitors and ticket gold from the economy's signals, while InSystem()
 * counts visitors afresh by walking the docks, parks and transporters. The two ways are
 * independent, so Created() less Left() can be checked against InSystem(). The constructor
 * subscribes to the docks and parks that exist and to the signals for new ones, then takes the
 * visitors already present as its starting count.
 */
#include "autoplay/VisitorLedger.h"

namespace Orvane {

double ToDouble(const BigNumber& n) {
  double value = 0;
  double scale = 1;
  // Groups run from the lowest up, each worth a thousand times the one before: {5, 2} gives 5 + 2
  // * 1000 = 2005.
  for (float g : n.Groups()) {
    value += static_cast<double>(g) * scale;
    scale *= 1000.0;
  }
  return value;
}

VisitorLedger::VisitorLedger(Economy& economy) : economy_(economy) {
  OVPortManager& port = economy.Port();
  OVParkManager& parks = economy.Parks();
  for (OVDock* dock : port.Docks()) WatchDock(*dock);
  connections_ += port.OnDockOpened.Add([this](OVDock& dock) { WatchDock(dock); });
  WatchExit(economy.FirstTransporter());
  for (OVPark* park : parks.Parks()) WatchPark(*park);
  connections_ += parks.CreatorNewPark.Add([this](OVPark& park) { WatchPark(park); });
  // Visitors already under way when the ledger begins (a game that ran a frame before it was
  // looked at) were created before it.
  created_ = InSystem();
}

void VisitorLedger::WatchDock(OVDock& dock) {
  connections_ += dock.StartCreatBoat.Add([this](const BoatPtr& boat, int) {
    // Adds the passengers aboard when the signal fires; anyone boarding later would go uncounted.
    created_ += static_cast<long long>(boat->Customers.size());
  });
  connections_ += dock.OnCreatGold.Add(
      [this](int, const BigNumber& amount, const CustomerPtr&) { earned_ += ToDouble(amount); });
}

void VisitorLedger::WatchPark(OVPark& park) {
  // A std::map does not move its entries, so the reference the handlers keep stays valid as later
  // parks are added.
  ParkFlow& flow = flows_[park.ParkID()];
  connections_ += park.OnCustomerEndGame.Add([&flow](int, const CustomerPtr&) { ++flow.riders; });
  connections_ += park.TransporterToNext().OnCustomerStartMove.Add(
      [&flow](const CustomerPtr&) { ++flow.departures; });
  connections_ +=
      park.OnCreatGold.Add([this](const BigNumber& amount) { earned_ += ToDouble(amount); });
  connections_ += park.OnDropCustomer.Add([this](const CustomerPtr&) { ++left_; });
  WatchExit(park.TransporterToNext());
}

void VisitorLedger::WatchExit(Transporter& transporter) {
  connections_ += transporter.OnKillCustomer.Add([this](const CustomerPtr&) { ++left_; });
}

long long VisitorLedger::InSystem() const {
  long long n = static_cast<long long>(economy_.FirstTransporter().customers.size());
  for (const OVDock* dock : economy_.Port().Docks()) {
    n += dock->queue.CurVolume();
    for (const BoatPtr& boat : dock->boats) n += static_cast<long long>(boat->Customers.size());
  }
  for (OVPark* park : economy_.Parks().Parks()) {
    n += park->Queue().CurVolume() + park->Tower().CurVolume();
    n += static_cast<long long>(park->riders.size());
    n += static_cast<long long>(park->TransporterToNext().customers.size());
  }
  return n;
}

}  // namespace Orvane
