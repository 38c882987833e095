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
// soon as its button is lit, speeds the build up for a video when ads are on (staying at the
// site until the video is due), and opens the park once it is built. The panel shows while the site
// is in view (the top bar's hint and the swipes bring the camera there).
class BuildSiteDriver : public ScreenDriver {
 public:
  static constexpr const char* kPanel = "BaseUI/BuildLockView/View";

  std::string_view Name() const override { return "build site"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    constexpr int kPriority = ScreenPriority::kOffer;
    if (watch_.Waiting(context)) return Hold(kPriority, "see the build site change");
    if (!context.tutorialDone || !context.topWindow.empty()) return std::nullopt;
    engine::Node* panel = context.screen.Page(kPanel);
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
    if (engine::Node* done = panel->Find("Complete/CompleteBtn"); ScreenReader::Shown(done)) {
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
        left && ScreenReader::Shown(panel->Find("Build")))
      context.plan.siteReadyAt = context.now + std::max(*left, 1.0);
    if (engine::Node* skip = panel->Find("Build/BuildBtn");
        Lit(skip) && context.withAds && context.screen.TapPoint(skip)) {
      // With ads the bot waits at the site for its next video rather than leave the build to
      // run its time while it is away.
      context.plan.worthAt = context.now;
      if (VideoDue(context)) {
        if (auto tap = watch_.Tap(context, skip, panel, "build speed-up", kPriority, true))
          return tap;
      }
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
