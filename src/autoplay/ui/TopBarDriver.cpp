#include <memory>

#include "autoplay/ui/DoorTaps.h"

namespace Orvane {

namespace {

// The top bar's offers: the level-up button as soon as it shows, the hint that leads to a newly
// offered park, and (with ads) the boost and double-income offers.
class TopBarDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "top bar"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    if (!context.tutorialDone || !context.topWindow.empty()) {
      doors_.Check(context);
      return std::nullopt;
    }
    ScreenReader& screen = context.screen;
    constexpr int kOffer = ScreenPriority::kOffer;
    if (auto tap = doors_.Tap(context, screen.Page("BaseUI/Top/TopBar/Left/UpgradeBtn"), "level-up",
                              2.0, kOffer)) {
      return tap;
    }
    if (auto tap = doors_.Tap(context, screen.Page("BaseUI/Top/SkipMap/SkipMapBtn"), "new park",
                              30.0, kOffer)) {
      return tap;
    }
    if (!context.withAds) return std::nullopt;
    if (auto tap = doors_.Tap(context, screen.Page("BaseUI/Top/TopBar/Left/SideAD"), "boost offer",
                              2.0, kOffer, true)) {
      return tap;
    }
    return doors_.Tap(context, screen.Page("BaseUI/Top/TopBar/Left/DoubleAD"), "double offer", 2.0,
                      kOffer, true);
  }

 private:
  DoorTaps doors_;
};

// The side windows behind the top bar's entry buttons, each opened now and then so that its
// driver can take what it offers.
class DoorsDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "entry buttons"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    if (!context.tutorialDone || !context.topWindow.empty()) {
      doors_.Check(context);
      return std::nullopt;
    }
    struct Door {
      const char* button;  // below the top bar
      double period;
    };
    // The decorations' red dot says one of the place in view can be paid: a look soon.
    if (ScreenReader::Shown(
            context.screen.Page("BaseUI/Top/TopBar/Right/DecorationRedDot/RedDot"))) {
      if (auto tap = doors_.Tap(context, context.screen.Page("BaseUI/Top/TopBar/Right/Ornament"),
                                "Right/Ornament red dot", kRedDotPeriod, ScreenPriority::kDoor))
        return tap;
    }
    // The settings only to be seen: the window is closed again as it is.
    static constexpr Door kDoors[] = {
        {"Right/Task", 60.0},      {"Right/RotaryTable", 300.0}, {"Right/SignIn", 900.0},
        {"Right/Ornament", 300.0}, {"Right/Map", 600.0},         {"SettingBtn", 1800.0},
    };
    for (const Door& door : kDoors) {
      engine::Node* entry = context.screen.Page(std::string("BaseUI/Top/TopBar/") + door.button);
      if (auto tap = doors_.Tap(context, entry, door.button, door.period, ScreenPriority::kDoor))
        return tap;
    }
    return std::nullopt;
  }

 private:
  static constexpr double kRedDotPeriod = 20.0;
  DoorTaps doors_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeTopBarDriver() { return std::make_unique<TopBarDriver>(); }
std::unique_ptr<ScreenDriver> MakeDoorsDriver() { return std::make_unique<DoorsDriver>(); }

}  // namespace Orvane
