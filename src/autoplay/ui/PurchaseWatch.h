#pragma once

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "autoplay/ui/ScreenPlaces.h"
#include "autoplay/ui/WindowDriver.h"
#include "data/NumUtils.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/TrackedRef.h"

namespace Orvane {

// What a player reads on a buy button: shown, not greyed out and not at its top level.
inline bool Lit(const engine::Node* button) {
  return ScreenReader::Shown(button) && !ScreenReader::Shown(button->Find("Gray")) &&
         !ScreenReader::Shown(button->Find("Max"));
}

// A price as the interface writes it ("1.2K", "35", "4.5aa") in gold; none when it is not one.
inline std::optional<double> ReadPrice(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return std::nullopt;
  const int unit = NumUtils::FindUnit(std::string_view(end));
  if (unit < 0) return std::nullopt;
  return value * std::pow(1000.0, unit);
}

// The gold the top bar shows, less what the bot saves; none when it cannot be read.
inline std::optional<double> FreeGold(const ScreenBotContext& context) {
  const std::optional<double> gold =
      ReadPrice(ScreenReader::TextOf(context.screen.Page("BaseUI/Top/TopBar/Gold/GoldText")));
  if (!gold) return std::nullopt;
  return *gold - context.plan.Reserve();
}

// The income per second the production panel shows for the place in view; none when it cannot
// be read.
inline std::optional<double> PanelIncome(const ScreenReader& screen) {
  const std::string text =
      ScreenReader::TextOf(screen.Page("BaseUI/Buttom/LeftBar/Production/Scale/Income/text"));
  return ReadPrice(text.substr(0, text.find('/')));
}

// The tap, noting on its way the purchase whose gain the panel is about to show.
inline ScreenAction NotingReading(ScreenAction tap, std::optional<PanelReading>& slot,
                                  PanelReading reading) {
  tap.act = [&slot, inner = std::move(tap.act), reading = std::move(reading)] {
    slot = reading;
    inner();
  };
  return tap;
}

// Learns what the purchase in `slot` added once the panel can show it, `seconds` after the tap,
// if the place is still in view and the tap bought something: true while still waiting.
inline bool AwaitReading(ScreenBotContext& context, std::optional<PanelReading>& slot,
                         double seconds) {
  if (!slot) return false;
  if (context.now - slot->at < seconds) return true;
  const std::optional<double> after = PanelIncome(context.screen);
  if (after && ScreenPlaces::InView(context.screen) == slot->place &&
      context.tally.Purchases() > slot->purchases)
    context.plan.book.Learn(slot->key, slot->price, slot->before, *after, context.now);
  slot.reset();
  return false;
}

// Whether a purchase at that price leaves the gold the bot saves; when the gold cannot be
// read, it does.
inline bool Spare(const ScreenBotContext& context, double price) {
  if (context.plan.Reserve() <= 0) return true;
  const std::optional<double> free = FreeGold(context);
  return !free || *free >= price;
}

// Whether an extra (a park's walking, tower or queue row, the boats, a decoration not yet seen
// paying back) is cheap next to the gold: what it adds no panel shows, so it is bought with
// small change only, never with the gold a better purchase waits for.
inline constexpr double kSmallChange = 30.0;

inline bool SmallChange(const ScreenBotContext& context, double price) {
  const std::optional<double> free = FreeGold(context);
  return !free || *free >= price * kSmallChange;
}

// Whether an upgrade of the place with prefix `place` that pays back in `payback` is worth its
// price here rather than saving for a better one seen elsewhere.
inline bool WorthBuying(const ScreenBotContext& context, const std::string& place, double payback,
                        double price) {
  return context.plan.book.WorthHere(place, payback, context.now, price, FreeGold(context));
}

// Everything a player sees of a part of the screen: the shown elements below it, their texts
// and pictures. Two looks differ exactly when something visible changed.
inline std::string Snapshot(const engine::Node* node) {
  if (!ScreenReader::Shown(node)) return {};
  std::string out =
      node->Name() + ":" + ScreenReader::TextOf(node) + ":" + ScreenReader::PictureOf(node) + "(";
  for (std::size_t i = 0; i < node->ChildCount(); ++i) out += Snapshot(node->Child(i));
  return out + ")";
}

// The seconds a video the bot asks for (a hire, a boost, a build speed-up) waits after the last
// one, as a player takes a while before the next.
inline constexpr double kVideoPause = 30.0;

inline bool VideoDue(const ScreenBotContext& context) {
  return context.withAds && context.now - context.tally.lastVideoAt >= kVideoPause;
}

// A purchase tapped on a window or panel: confirmed when what the screen shows of the thing
// bought changes (its level, its price, the button that replaces another, or the window that
// closes), refused when nothing changed within a moment. A video in between (a purchase paid
// with one) is watched to its end first.
class PurchaseWatch {
 public:
  static constexpr double kPatience = 1.2;

  // The tap on `button` as an action that starts watching `watched` for a purchase of `kind`.
  std::optional<ScreenAction> Tap(ScreenBotContext& context, const engine::Node* button,
                                  engine::Node* watched, std::string kind, int priority,
                                  bool video = false) {
    auto tap = TapAction(context, button, priority, "buy " + kind);
    if (!tap) return std::nullopt;
    auto inner = std::move(tap->act);
    ScreenTally& tally = context.tally;
    tap->act = [this, &tally, watched, kind = std::move(kind), video, now = context.now,
                inner = std::move(inner)] {
      pending_ = Pending{kind, Snapshot(watched), now};
      watched_ = watched;
      if (video) tally.lastVideoAt = now;
      inner();
    };
    return tap;
  }

  // Settles the last tap once the screen shows its outcome: true while still waiting for it.
  bool Waiting(ScreenBotContext& context) {
    if (!pending_) return false;
    if (ScreenReader::Shown(context.screen.Find("AdVideo"))) {
      pending_->at = context.now;
      return true;
    }
    engine::Node* watched = watched_.Get();
    if (Snapshot(watched) != pending_->before) {
      context.tally.Purchase(pending_->kind, context.now);
      pending_.reset();
      return false;
    }
    if (context.now - pending_->at < kPatience) return true;
    ++context.tally.refusals;
    if (engine::Log::Enabled(engine::LogLevel::Debug))
      engine::Log::Debugf("screen bot: {} bought nothing", pending_->kind);
    pending_.reset();
    return false;
  }

 private:
  struct Pending {
    std::string kind;
    std::string before;
    double at = 0;
  };
  std::optional<Pending> pending_;
  engine::ui::TrackedRef<engine::Node> watched_;
};

}  // namespace Orvane
