#include <memory>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// The reward prop that drifts down the screen now and then: tapped (for its video) whenever it
// shows, when ads are on.
class FlutterPropDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "floating prop"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    if (!context.withAds || !context.tutorialDone || !context.topWindow.empty())
      return std::nullopt;
    engine::Node* prop = context.screen.Page("BaseUI/FlutterPropEffect/Prop/Balloon");
    auto tap = TapAction(context, prop, ScreenPriority::kOffer, "take the floating prop");
    if (!tap) return std::nullopt;
    auto inner = std::move(tap->act);
    ScreenTally& tally = context.tally;
    tap->act = [&tally, inner = std::move(inner)] {
      tally.Reward("floating prop");
      inner();
    };
    return tap;
  }
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeFlutterPropDriver() {
  return std::make_unique<FlutterPropDriver>();
}

}  // namespace Orvane
