#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "autoplay/ui/PurchaseWatch.h"

namespace Orvane {

namespace {

// The panel over the construction site, on the page: starts the build of the park for sale as
// soon as its button is lit, speeds the build up for a video whenever one is due when ads are
// on, and opens the park once it is built. The panel shows while the site is in view (the top
// bar's hint and the swipes bring the camera there).
class BuildSiteDriver : public ScreenDriver {
 public:
  static constexpr const char* kPanel = "BaseUI/BuildLockView/View";

  std::string_view Name() const override { return "build site"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    constexpr int kPriority = ScreenPriority::kOffer;
    if (watch_.Waiting(context)) return Hold(kPriority, "see the build site change");
    if (!context.tutorialDone || !context.topWindow.empty()) return std::nullopt;
    engine::Node* panel = context.screen.Page(kPanel);
    const bool building = ScreenReader::Shown(panel) && ScreenReader::Shown(panel->Find("Build"));
    const bool built =
        ScreenReader::Shown(panel) && ScreenReader::Shown(panel->Find("Complete/CompleteBtn"));
    // No park is being built or waits to be opened: nothing to head for.
    if (!building && !built) context.plan.siteReadyAt = 0;
    if (!building) context.plan.siteSpeedUp = false;
    if (!ScreenReader::Shown(panel)) return std::nullopt;
    if (engine::Node* start = panel->Find("Lock/LockBtn"); ScreenReader::Shown(start)) {
      // The price the player reads on the site: saved for until the build can start.
      const std::optional<double> price =
          ReadPrice(ScreenReader::TextOf(start->Find("Price/Text")));
      context.plan.savingFor = price.value_or(0);
      if (Lit(start)) {
        if (auto tap = watch_.Tap(context, start, panel, "park build", kPriority)) return tap;
      }
    } else {
      context.plan.savingFor = 0;
    }
    // The panel follows the site and shows (off screen) while the bot is elsewhere: a park
    // ready to open is headed for until its button can be tapped.
    if (engine::Node* done = panel->Find("Complete/CompleteBtn"); built) {
      if (context.plan.siteReadyAt <= 0) context.plan.siteReadyAt = context.now;
      if (auto tap = watch_.Tap(context, done, panel, "park open", kPriority)) {
        tap->act = [&plan = context.plan, inner = std::move(tap->act)] {
          plan.siteReadyAt = 0;
          inner();
        };
        return tap;
      }
    }
    if (const std::optional<double> left =
            ReadClock(ScreenReader::TextOf(panel->Find("Build/Clock/BuildText")));
        left && building)
      context.plan.siteReadyAt = context.now + std::max(*left, 1.0);
    engine::Node* skip = panel->Find("Build/BuildBtn");
    // With ads the bot comes back to the site for each video it may watch there, rather than
    // leave the build to run its time; in between it buys elsewhere.
    context.plan.siteSpeedUp = building && context.withAds && Lit(skip);
    if (context.plan.siteSpeedUp && context.screen.TapPoint(skip) && VideoDue(context)) {
      if (auto tap = watch_.Tap(context, skip, panel, "build speed-up", kPriority, true))
        return tap;
    }
    return std::nullopt;
  }

 private:
  // "01:02:03" as seconds; none when the text is not a clock.
  static std::optional<double> ReadClock(const std::string& text) {
    int h = 0, m = 0, sec = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%d:%d:%d%c", &h, &m, &sec, &tail) != 3) return std::nullopt;
    return h * 3600.0 + m * 60.0 + sec;
  }

  PurchaseWatch watch_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeBuildSiteDriver() { return std::make_unique<BuildSiteDriver>(); }

}  // namespace Orvane
