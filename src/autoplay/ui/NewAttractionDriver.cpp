#include <memory>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// The notice of a park's new attraction: read, then confirmed with its button (which closes it).
class NewAttractionDriver : public WindowDriver {
 public:
  NewAttractionDriver() : WindowDriver("UpgradeSeatPopup") {}
  std::string_view Name() const override { return "new attraction"; }

 protected:
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    if (open < 1.0) return Hold(ScreenPriority::kWindow, "read the new attraction");
    if (auto tap = TapAction(context, window.Find("Panel/OkBtn"), ScreenPriority::kWindow,
                             "confirm the new attraction"))
      return tap;
    return Hold(ScreenPriority::kWindow, "wait for the new attraction");
  }
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeNewAttractionDriver() {
  return std::make_unique<NewAttractionDriver>();
}

}  // namespace Orvane
