/*
 * Proposes at most one tap at a time on the open window, trying gold hires, then the cheapest row,
 * then videos. All three go through one purchase watch, so nothing new is proposed until the last
 * tap has shown its outcome. When no step finds a tap, the result is empty.
 */
#include <memory>
#include <optional>
#include <string>

#include "autoplay/ui/ManagerCardsDriver.h"
#include "autoplay/ui/PurchaseWatch.h"

namespace Orvane {

namespace {

// The park window: the park's managers hired with gold, its rows (visitor frequency, tower and
// queue capacity) the cheapest lit one first, and with ads the managers hired and boosted for
// videos, until nothing more can be bought.
class ParkWindowDriver : public WindowDriver {
 public:
  ParkWindowDriver() : WindowDriver("UpgradeParkView") {}
  std::string_view Name() const override { return "park window"; }

 protected:
  // Called for its effect, not its answer: it counts the last tap as a purchase or a refusal.
  void Settle(ScreenBotContext& context) override { watch_.Waiting(context); }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    constexpr int kPriority = ScreenPriority::kWindow;
    if (open < 0.4) return Hold(kPriority, "read the park window");
    if (watch_.Waiting(context)) return Hold(kPriority, "see the purchase in the park window");
    engine::Node* rows = window.Find("Panel/Content/bg/Group");
    engine::Node* cards = window.Find("Panel/Content/bg/Managers");
    if (auto tap = ManagerCardsDriver::HireWithGold(context, watch_, cards, kPriority)) return tap;
    engine::Node* best = nullptr;
    double cheapest = 0;
    for (std::size_t i = 0; rows && i < rows->ChildCount(); ++i) {
      engine::Node* row = rows->Child(i);
      engine::Node* button = row->Find("Btn");
      if (!Lit(button)) continue;
      const std::optional<double> price =
          ReadPrice(ScreenReader::TextOf(button->Find("Value/BtnText")));
      // With 3000 gold free, a row at 90 passes (90 * 30 = 2700) and one at 120 does not (3600).
      // Of equal prices the earlier row stays.
      if (price && SmallChange(context, *price) && (!best || *price < cheapest)) {
        best = row;
        cheapest = *price;
      }
    }
    if (best) {
      // The rows are told apart by their icon, whose picture names the purchase in the tally.
      const std::string icon = ScreenReader::PictureOf(best->Find("IconPlate/Icon"));
      if (auto tap = watch_.Tap(context, best->Find("Btn"), best, icon.empty() ? "park row" : icon,
                                kPriority))
        return tap;
    }
    return ManagerCardsDriver::HireOrBoostByVideo(context, watch_, cards, kPriority);
  }

 private:
  PurchaseWatch watch_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeParkWindowDriver() {
  return std::make_unique<ParkWindowDriver>();
}

}  // namespace Orvane
