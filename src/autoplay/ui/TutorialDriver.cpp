#include <memory>

#include "autoplay/ui/ScreenPlaces.h"
#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// The tutorial's hints, done as they say: a tapping hand asks for taps on the scene, a swiping
// finger for a swipe that way. (The pointer at the dock's button is the bottom bar's to follow.)
class TutorialDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "tutorial"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    ScreenReader& screen = context.screen;
    if (context.tutorialDone || !screen.PageShows("Popup/NewHandWindow/Content")) {
      return std::nullopt;
    }
    ScreenFinger& finger = context.finger;
    if (screen.PageShows("Popup/NewHandWindow/Content/ClickAddSpeed")) {
      if (context.now - lastTap_ < 0.5) return std::nullopt;
      lastTap_ = context.now;
      const engine::Vector2 at = ScreenReader::Centre();
      return ScreenAction{ScreenPriority::kTutorial, "tap the scene as the hand shows",
                          [&finger, at] { finger.Tap(at); }};
    }
    // A swipe once the camera rests, so that each hint gets one swipe.
    const bool resting = ScreenPlaces::InView(screen) != 0;
    if (screen.PageShows("Popup/NewHandWindow/Content/RightSlide") && resting) {
      return ScreenAction{ScreenPriority::kTutorial, "swipe as the finger shows",
                          [&finger] { ScreenPlaces::SwipeAway(finger); }};
    }
    if (screen.PageShows("Popup/NewHandWindow/Content/LeftSlide") && resting) {
      return ScreenAction{ScreenPriority::kTutorial, "swipe back as the finger shows",
                          [&finger] { ScreenPlaces::SwipeBack(finger); }};
    }
    return std::nullopt;
  }

 private:
  double lastTap_ = -1e9;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeTutorialDriver() { return std::make_unique<TutorialDriver>(); }

}  // namespace Orvane
