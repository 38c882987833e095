#pragma once

#include <memory>

#include "config/OVGameConfig.h"
#include "economy/EconomyData.h"
#include "economy/OVAd.h"
#include "economy/OVParkManager.h"
#include "economy/OVPlayer.h"
#include "economy/OVPortManager.h"
#include "economy/Purchases.h"
#include "economy/Transporter.h"
#include "engine/core/Connection.h"

namespace Orvane {

// The whole economy, built in the game's order: the records' view, the first transporter, the
// ad boosts, the parks, the port and the player level. While it lives, gold earned counts twice
// as experience whenever its double-experience boost runs. The game controller and the
// auto-player each hold one.
class Economy {
 public:
  // Reads (or creates) the records of GameData, in the store installed in engine::Storage.
  // offlineSeconds is the time away measured at start: a running park build catches up on it.
  explicit Economy(int offlineSeconds);
  ~Economy();
  Economy(const Economy&) = delete;
  Economy& operator=(const Economy&) = delete;

  // One frame: the parks and the port advance at the game speed factor (their ticks of 0.1 s),
  // the ad boosts' clocks by delta unless stopped. Saving the deferred records is the caller's
  // frame clock.
  void Update(float delta, float factor);
  // The ad boosts' offers and timers stand still while false (the tutorial runs).
  void SetAdClocksRunning(bool running) { adClocks_ = running; }
  // No view follows the visitors (the auto-player): the transporters and queues, those open now
  // and those that open later, spare the work that only a view would see (see
  // Transporter::SetUnwatched, OVParkCheckPoint::SetUnwatched). Gold, levels, visitors' ways
  // and every event stay as they are. Visitors must then have no tick listeners.
  void SetUnwatched();

  EconomyData& Data() { return data_; }
  Transporter& FirstTransporter() { return first_; }
  OVAd& Ad() { return ad_; }
  OVParkManager& Parks() { return *parks_; }
  OVPortManager& Port() { return *port_; }
  OVPlayer& Player() { return *player_; }
  // Every purchase, with its quote (see Purchases).
  Purchases Shop() { return Purchases(*this); }

 private:
  EconomyData data_;
  Transporter first_{OVGameConfig::TimeBetweens};
  OVAd ad_;
  std::unique_ptr<OVParkManager> parks_;
  std::unique_ptr<OVPortManager> port_;
  std::unique_ptr<OVPlayer> player_;
  bool adClocks_ = true;
  bool unwatched_ = false;
  // Docks and parks that open later are unwatched as well.
  engine::Connections openings_;
};

}  // namespace Orvane
