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
  if (g_current != this) return;
  g_current = nullptr;
  UserGameData::IsDoubleXPEnable = nullptr;
}

void Economy::Update(float delta, float factor) {
  parks_->Update(delta, factor);
  port_->Update(delta, factor);
  if (adClocks_) ad_.UpdateAd(delta);
}

}  // namespace Orvane
