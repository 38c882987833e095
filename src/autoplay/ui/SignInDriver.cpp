#include <memory>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// The daily sign-in: takes today's reward, doubled by a video with ads (the tick box set) and
// single without (the tick box cleared); a calendar with nothing to take is closed.
class SignInDriver : public WindowDriver {
 public:
  SignInDriver() : WindowDriver("Common/SignInWindow") {}
  std::string_view Name() const override { return "sign-in"; }

 protected:
  void Opened() override { taken_ = false; }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    if (open < 0.5) return Hold(ScreenPriority::kWindow, "read the calendar");
    if (taken_)
      return open < 3.0 ? std::optional(Hold(ScreenPriority::kWindow, "take the reward"))
                        : std::nullopt;
    engine::Node* take = window.Find("Panel/DoubleButton");
    if (!ScreenReader::Shown(take)) return std::nullopt;
    const bool ticked = ScreenReader::Shown(window.Find("Panel/WatchAd/Box/Gou"));
    if (ticked != context.withAds) {
      return TapAction(context, window.Find("Panel/WatchAd"), ScreenPriority::kWindow,
                       context.withAds ? "tick the video box" : "clear the video box");
    }
    if (auto tap = TapAction(context, take, ScreenPriority::kWindow, "take today's reward")) {
      taken_ = true;
      context.tally.Reward("sign-in");
      return tap;
    }
    return std::nullopt;
  }

 private:
  bool taken_ = false;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeSignInDriver() { return std::make_unique<SignInDriver>(); }

}  // namespace Orvane
