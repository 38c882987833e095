#include <memory>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// The lucky wheel: one spin per opening, free when the free spin is there, else (with ads) for
// a video; waits for the wheel to stop, then closes.
class WheelDriver : public WindowDriver {
 public:
  WheelDriver() : WindowDriver("RotaryTableView") {}
  std::string_view Name() const override { return "lucky wheel"; }

 protected:
  void Opened() override { spun_ = false; }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    engine::Node* free = window.Find("Panel/FreeBtn");
    engine::Node* ad = window.Find("Panel/AdBtn");
    // Neither button while the wheel turns (or a video plays for it).
    if (!ScreenReader::Shown(free) && !ScreenReader::Shown(ad))
      return Hold(ScreenPriority::kWindow, "watch the wheel turn");
    if (spun_) return std::nullopt;
    if (open < 0.5) return Hold(ScreenPriority::kWindow, "look at the wheel");
    if (auto tap = TapAction(context, free, ScreenPriority::kWindow, "spin the wheel")) {
      spun_ = true;
      context.tally.Reward("wheel spin");
      return tap;
    }
    if (context.withAds) {
      if (auto tap =
              TapAction(context, ad, ScreenPriority::kWindow, "spin the wheel for a video")) {
        spun_ = true;
        context.tally.Reward("wheel spin");
        return tap;
      }
    }
    return std::nullopt;
  }

 private:
  bool spun_ = false;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeWheelDriver() { return std::make_unique<WheelDriver>(); }

}  // namespace Orvane
