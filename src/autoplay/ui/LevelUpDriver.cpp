#include <memory>

#include "autoplay/ui/PurchaseWatch.h"

namespace Orvane {

namespace {

// The level-up window: takes the reward, tripled for a video when ads are on (the window closes
// itself once the reward is taken).
class LevelUpDriver : public WindowDriver {
 public:
  LevelUpDriver() : WindowDriver("UpgradeRoleView") {}
  std::string_view Name() const override { return "level-up"; }

 protected:
  void Settle(ScreenBotContext& context) override { watch_.Waiting(context); }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    constexpr int kPriority = ScreenPriority::kWindow;
    if (watch_.Waiting(context)) return Hold(kPriority, "see the level-up taken");
    if (open < 0.5) return Hold(kPriority, "read the level-up");
    if (context.withAds) {
      if (auto tap = watch_.Tap(context, window.Find("Panel/AdBtn"), &window, "level-up x3",
                                kPriority, true))
        return tap;
    }
    if (auto tap =
            watch_.Tap(context, window.Find("Panel/CloseBtn"), &window, "level-up", kPriority))
      return tap;
    return Hold(kPriority, "wait for the level-up");
  }

 private:
  PurchaseWatch watch_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeLevelUpDriver() { return std::make_unique<LevelUpDriver>(); }

}  // namespace Orvane
