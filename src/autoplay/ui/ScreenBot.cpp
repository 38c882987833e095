/*
 * Turns what is on screen into at most one chosen action per decision: each frame the open windows
 * are noted, then, if the finger is free and the pause is over, the drivers' offers are compared
 * and the best one is run.
 */
#include "autoplay/ui/ScreenBot.h"

#include <optional>

#include "autoplay/ui/ScreenDrivers.h"
#include "engine/core/Log.h"

namespace Orvane {

ScreenBot::ScreenBot(engine::Engine& engine, bool withAds)
    : screen_(engine), drivers_(MakeScreenDrivers()), withAds_(withAds) {
  plan_.book.PlayWithBoosts(withAds);
  for (const auto& driver : drivers_) {
    if (!driver->WindowName().empty()) claimed_.insert(std::string(driver->WindowName()));
  }
}

// Windows are noted first because the decision uses their order. Stepping last lets a gesture
// chosen now send its first event in this same call.
void ScreenBot::Frame(double now) {
  WatchWindows();
  if (!finger_.Busy() && now >= nextDecision_) {
    nextDecision_ = now + kDecisionSeconds;
    Decide(now);
  }
  finger_.Step();
}

void ScreenBot::WatchWindows() {
  openOrder_ = screen_.OpenWindows();
  // Compared with the previous frame's names, so a window that closes and reopens counts again.
  std::set<std::string> open(openOrder_.begin(), openOrder_.end());
  for (const std::string& name : open) {
    if (!open_.count(name)) ++tally_.windowsOpened[name];
  }
  open_ = std::move(open);
}

void ScreenBot::Decide(double now) {
  ScreenBotContext context{
      screen_, finger_, tally_, plan_, now, withAds_, screen_.PageShows("BaseUI/Top/TopBar/Right"),
      "",      false};
  if (!openOrder_.empty()) {
    context.topWindow = openOrder_.back();
    context.topWindowClaimed = claimed_.count(context.topWindow) > 0;
  }
  std::optional<ScreenAction> best;
  for (const auto& driver : drivers_) {
    std::optional<ScreenAction> offer = driver->Propose(context);
    // Strictly greater, so the earlier driver wins a tie.
    if (offer && (!best || offer->priority > best->priority)) best = std::move(offer);
  }
  if (!best) return;
  lastAction_ = best->what;
  if (best->act) {
    if (engine::Log::Enabled(engine::LogLevel::Debug))
      engine::Log::Debugf("screen bot at {:.1f} s: {}", now, best->what);
    best->act();
  }
}

}  // namespace Orvane
