#include <memory>
#include <optional>
#include <string>

#include "autoplay/ui/PurchaseWatch.h"

namespace Orvane {

namespace {

// The park window: its rows (visitor frequency, tower and queue capacity), the cheapest lit one
// first, until none is lit.
class ParkWindowDriver : public WindowDriver {
 public:
  ParkWindowDriver() : WindowDriver("UpgradeParkView") {}
  std::string_view Name() const override { return "park window"; }

 protected:
  void Settle(ScreenBotContext& context) override { watch_.Waiting(context); }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    constexpr int kPriority = ScreenPriority::kWindow;
    if (open < 0.4) return Hold(kPriority, "read the park window");
    if (watch_.Waiting(context)) return Hold(kPriority, "see the purchase in the park window");
    engine::Node* rows = window.Find("Panel/Content/bg/Group");
    if (!rows) return std::nullopt;
    engine::Node* best = nullptr;
    double cheapest = 0;
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
      engine::Node* row = rows->Child(i);
      engine::Node* button = row->Find("Btn");
      if (!Lit(button)) continue;
      const std::optional<double> price =
          ReadPrice(ScreenReader::TextOf(button->Find("Value/BtnText")));
      if (price && SmallChange(context, *price) && (!best || *price < cheapest)) {
        best = row;
        cheapest = *price;
      }
    }
    if (!best) return std::nullopt;
    const std::string icon = ScreenReader::PictureOf(best->Find("IconPlate/Icon"));
    return watch_.Tap(context, best->Find("Btn"), best, icon.empty() ? "park row" : icon,
                      kPriority);
  }

 private:
  PurchaseWatch watch_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeParkWindowDriver() {
  return std::make_unique<ParkWindowDriver>();
}

}  // namespace Orvane
