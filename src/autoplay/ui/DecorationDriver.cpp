#include <memory>
#include <optional>
#include <string>

#include "autoplay/ui/PurchaseWatch.h"

namespace Orvane {

namespace {

// The decoration window: buys the cheapest lit decoration of the place, one after another (a
// first purchase closes the window by itself while its decoration flies to its place).
class DecorationDriver : public WindowDriver {
 public:
  DecorationDriver() : WindowDriver("DecorationView") {}
  std::string_view Name() const override { return "decorations"; }

 protected:
  void Settle(ScreenBotContext& context) override { watch_.Waiting(context); }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    constexpr int kPriority = ScreenPriority::kWindow;
    if (open < 0.4) return Hold(kPriority, "read the decorations");
    if (watch_.Waiting(context)) return Hold(kPriority, "see the decoration bought");
    engine::Node* rows = window.Find("Content/bg/Items");
    if (!rows) return std::nullopt;
    engine::Node* best = nullptr;
    double cheapest = 0;
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
      engine::Node* row = rows->Child(i);
      engine::Node* button = row->Find("Btn");
      if (!Lit(button)) continue;
      const std::optional<double> price =
          ReadPrice(ScreenReader::TextOf(button->Find("Value/Text")));
      if (price && SmallChange(context, *price) && (!best || *price < cheapest)) {
        best = row;
        cheapest = *price;
      }
    }
    if (!best) return std::nullopt;
    return watch_.Tap(context, best->Find("Btn"), best, "decoration", kPriority);
  }

 private:
  PurchaseWatch watch_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeDecorationDriver() {
  return std::make_unique<DecorationDriver>();
}

}  // namespace Orvane
