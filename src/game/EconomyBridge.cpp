/*
 * Installs itself as the analytics sink and relays the ad boosts' prop signal to the event center
 * for as long as it lives.
 */
#include "game/EconomyBridge.h"

#include <string>

#include "core/EventCenter.h"
#include "economy/Economy.h"
#include "services/UMManager.h"

namespace Orvane {

EconomyBridge::EconomyBridge(Economy& economy) {
  Analytics::SetSink(this);
  flutter_ = economy.Ad().FlutterPropEffect.Add(
      [](int seconds) { EventCenter::Broadcast(EGameEvent::FlutterPropEffect, seconds); });
}

EconomyBridge::~EconomyBridge() {
  // A later bridge may have taken the sink over, so it is cleared only while it still points here.
  if (Analytics::Sink() == this) Analytics::SetSink(nullptr);
}

void EconomyBridge::DesignEvent(std::string_view name) {
  UMManager::Instance().CallUm(std::string(name));
}

}  // namespace Orvane
