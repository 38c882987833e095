/*
 * Builds the economy's parts over one shared record view and advances them each frame, parks
 * before port and ad clocks last. A file-wide pointer names the newest economy, and the
 * double-experience hook asks that one's boosts. Switching to unwatched mode is one-way and also
 * subscribes to later openings.
 */
#include "economy/Economy.h"

namespace Orvane {

namespace {
// The economy whose boost the gold record asks about: the newest one alive.
Economy* g_current = nullptr;
}  // namespace

Economy::Economy(int offlineSeconds) {
  g_current = this;
  UserGameData::IsDoubleXPEnable = [] { return g_current && g_current->ad_.IsDoubleXPEnable(); };
  parks_ = std::make_unique<OVParkManager>(first_, data_, &ad_, offlineSeconds);
  port_ = std::make_unique<OVPortManager>(first_, data_, &ad_);
  player_ = std::make_unique<OVPlayer>(data_);
}

Economy::~Economy() {
  // An older economy destroyed after a newer one was built must leave the newer one's hook in
  // place.
  if (g_current != this) return;
  g_current = nullptr;
  UserGameData::IsDoubleXPEnable = nullptr;
}

namespace {

void Unwatch(OVDock& dock) { dock.queue.SetUnwatched(true); }

void Unwatch(OVPark& park) {
  park.Queue().SetUnwatched(true);
  park.Tower().SetUnwatched(true);
  park.TransporterToNext().SetUnwatched(true);
}

}  // namespace

void Economy::SetUnwatched() {
  if (unwatched_) return;
  unwatched_ = true;
  first_.SetUnwatched(true);
  for (OVDock* dock : port_->Docks()) Unwatch(*dock);
  for (OVPark* park : parks_->Parks()) Unwatch(*park);
  openings_ += port_->OnDockOpened.Add([](OVDock& dock) { Unwatch(dock); });
  openings_ += parks_->CreatorNewPark.Add([](OVPark& park) { Unwatch(park); });
}

void Economy::Update(float delta, float factor) {
  parks_->Update(delta, factor);
  port_->Update(delta, factor);
  if (adClocks_) ad_.UpdateAd(delta);
}

}  // namespace Orvane
