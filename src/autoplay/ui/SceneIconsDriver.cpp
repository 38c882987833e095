#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "autoplay/ui/DoorTaps.h"

namespace Orvane {

namespace {

// The upgrade icons over the docks and parks: an icon whose red dot says something can be
// bought there is tapped (its window then buys it); an icon also now and then without the dot,
// for the managers its window hires (the dot does not count them).
class SceneIconsDriver : public ScreenDriver {
 public:
  static constexpr double kLitPeriod = 5.0;
  // A park's dot is mostly lit by its extras, which wait for small change: looked at less often.
  static constexpr double kLitParkPeriod = 30.0;
  static constexpr double kUnlitPeriod = 120.0;

  std::string_view Name() const override { return "scene icons"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    if (!context.tutorialDone || !context.topWindow.empty()) {
      doors_.Check(context);
      return std::nullopt;
    }
    if (visit_) {
      // The window was closed again with nothing bought: the dot said what the gold could pay,
      // not what was worth it. That icon's dot is looked at again only after a while.
      if (context.tally.Purchases() == visit_->purchases)
        doors_.Delay(visit_->door, context.now + kFruitlessWait);
      visit_.reset();
    }
    std::optional<ScreenAction> unlit;
    for (const char* kind : {"Dock", "Park"}) {
      for (int i = 1; i <= kIcons; ++i) {
        const std::string icon = std::string(kind) + std::to_string(i);
        engine::Node* badge = context.screen.Page("Popup/SceneUpIcon/" + icon + "/UpIcon/Icon");
        if (!ScreenReader::Shown(badge)) continue;
        engine::Node* button = badge->Find("Button");
        if (ScreenReader::Shown(badge->Find("Icon"))) {
          const double period = kind[0] == 'D' ? kLitPeriod : kLitParkPeriod;
          if (auto tap = doors_.Tap(context, button, icon + " lit", period,
                                    ScreenPriority::kPurchase + 5)) {
            tap->act = [this, inner = std::move(tap->act), door = icon + " lit",
                        purchases = context.tally.Purchases()] {
              visit_ = Visit{door, purchases};
              inner();
            };
            return tap;
          }
        } else if (!unlit) {
          unlit = doors_.Tap(context, button, icon, kUnlitPeriod, ScreenPriority::kDoor);
        }
      }
    }
    return unlit;
  }

 private:
  static constexpr int kIcons = 5;
  static constexpr double kFruitlessWait = 30.0;

  struct Visit {
    std::string door;
    int purchases = 0;
  };

  DoorTaps doors_;
  std::optional<Visit> visit_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeSceneIconsDriver() {
  return std::make_unique<SceneIconsDriver>();
}

}  // namespace Orvane
