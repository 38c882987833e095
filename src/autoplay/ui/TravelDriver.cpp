#include <memory>

#include "autoplay/ui/PurchaseWatch.h"
#include "autoplay/ui/ScreenPlaces.h"

namespace Orvane {

namespace {

// Looking at one place after another: the bot stays where the bottom bar has an upgrade worth
// buying or saving for and moves on when it has had none there for a while (or has stayed
// long), swiping away from the port until the camera goes no further, then back, and so on.
// It heads straight for the park site when the park there is ready to open, a video is due to
// speed its build or the gold saved for the build is there, and back to the port when the dock
// step it keeps gold for is paid, or when it has been away a minute while a dock is still to come.
class TravelDriver : public ScreenDriver {
 public:
  static constexpr double kIdleSeconds = 3.0;
  static constexpr double kLongestStay = 40.0;

  std::string_view Name() const override { return "travel"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    if (!context.tutorialDone || !context.topWindow.empty()) return std::nullopt;
    const int place = ScreenPlaces::InView(context.screen);
    if (place == 0) return std::nullopt;  // the camera is on its way
    if (swiped_) {
      // A swipe that left the camera where it was: the end of the line, turn round.
      endReached_ = place == place_ && away_;
      if (place == place_) away_ = !away_;
      swiped_ = false;
    }
    if (place != place_) {
      place_ = place;
      arrived_ = context.now;
      lastLit_ = context.now;
    }
    if (place == 1) {
      away_ = true;
      portAt_ = context.now;
    }
    // A park built while the bot was away waits at the far end to be opened: go there. So does
    // the site when a video is due there to speed its build up, or when the gold saved for the
    // build is there.
    const std::optional<double> free = FreeGold(context);
    const bool openDue = context.plan.siteReadyAt > 0 && context.now >= context.plan.siteReadyAt;
    // While a dock is still to come, the port's bar is looked at again now and then: its next
    // step may have become affordable while the bot was busy at the parks.
    const bool portLook = !openDue && place != 1 && context.plan.dockSiteAhead &&
                          context.now - portAt_ >= kPortLookSeconds;
    const bool siteReady =
        !portLook && (openDue || (context.plan.siteSpeedUp && VideoDue(context)) ||
                      (context.plan.savingFor > 0 && free && *free >= 0));
    if (siteReady && !endReached_) away_ = true;
    // The dock track's next step, kept gold for and now paid for, waits at the port: go back.
    const bool dockDue =
        !siteReady && place != 1 && ((context.plan.dockStep > 0 && free && *free >= 0) || portLook);
    if (dockDue) away_ = false;
    if (context.now - context.plan.worthAt < kWorthSeconds && !siteReady && !dockDue)
      lastLit_ = context.now;
    const bool idle = context.now - lastLit_ >= kIdleSeconds;
    const bool long_ = context.now - arrived_ >= kLongestStay;
    if (!idle && !long_) return std::nullopt;
    ScreenFinger& finger = context.finger;
    const bool away = away_;
    // The trip to a park ready to open goes before further purchases on the way.
    const int priority =
        siteReady || dockDue ? ScreenPriority::kPurchase + 1 : ScreenPriority::kTravel;
    return ScreenAction{priority, away ? "swipe to the next place" : "swipe back",
                        [this, &finger, away, now = context.now] {
                          swiped_ = true;
                          arrived_ = now;
                          lastLit_ = now;
                          if (away) {
                            ScreenPlaces::SwipeAway(finger);
                          } else {
                            ScreenPlaces::SwipeBack(finger);
                          }
                        }};
  }

 private:
  // How long the bar's word that an upgrade here is worth it holds.
  static constexpr double kWorthSeconds = 0.5;
  // Longest the bot stays away from the port while a dock is still to come.
  static constexpr double kPortLookSeconds = 60.0;

  int place_ = 0;
  bool away_ = true;
  bool swiped_ = false;
  bool endReached_ = false;
  double arrived_ = 0;
  double lastLit_ = 0;
  double portAt_ = 0;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeTravelDriver() { return std::make_unique<TravelDriver>(); }

}  // namespace Orvane
