#include <memory>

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
    if (auto tap =
            watch_.Tap(context, panel->Find("Complete/CompleteBtn"), panel, "park open", kPriority))
      return tap;
    if (engine::Node* skip = panel->Find("Build/BuildBtn"); Lit(skip) && context.withAds) {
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
  PurchaseWatch watch_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeBuildSiteDriver() { return std::make_unique<BuildSiteDriver>(); }

}  // namespace Orvane
