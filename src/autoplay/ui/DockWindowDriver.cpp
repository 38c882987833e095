#include <memory>
#include <optional>
#include <string>

#include "autoplay/ui/ManagerCardsDriver.h"
#include "autoplay/ui/PurchaseWatch.h"

namespace Orvane {

namespace {

// The dock window: the booth and ticket rows (the cheapest lit one first), the rebuild for a
// video when a row waits for one, the managers hired with gold, and with ads the managers hired
// and boosted for videos. It closes when nothing more can be bought.
class DockWindowDriver : public WindowDriver {
 public:
  DockWindowDriver() : WindowDriver("UpgradeDockView") {}
  std::string_view Name() const override { return "dock window"; }

 protected:
  void Settle(ScreenBotContext& context) override { watch_.Waiting(context); }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    constexpr int kPriority = ScreenPriority::kWindow;
    if (open < 0.4) return Hold(kPriority, "read the dock window");
    if (watch_.Waiting(context)) return Hold(kPriority, "see the purchase in the dock window");
    engine::Node* rows = window.Find("Content/bg/Group");
    engine::Node* cards = window.Find("Content/bg/Managers");
    if (context.withAds && rows) {
      for (const char* row : {"Booth", "Ticket"}) {
        engine::Node* node = rows->Find(row);
        engine::Node* rebuild = node ? node->Find("ADBtn") : nullptr;
        if (auto tap = watch_.Tap(context, rebuild, node, "dock rebuild", kPriority, true))
          return tap;
      }
    }
    if (auto tap = ManagerCardsDriver::HireWithGold(context, watch_, cards, kPriority)) return tap;
    struct Choice {
      engine::Node* row;
      engine::Node* button;
      double price;
    };
    std::optional<Choice> best;
    for (const char* name : {"Booth", "Ticket"}) {
      engine::Node* row = rows ? rows->Find(name) : nullptr;
      engine::Node* button = row ? row->Find("Btn") : nullptr;
      if (!Lit(button)) continue;
      const std::optional<double> price =
          ReadPrice(ScreenReader::TextOf(button->Find("Value/Text")));
      if (price && Spare(context, *price) && (!best || *price < best->price))
        best = Choice{row, button, *price};
    }
    if (best) {
      const std::string kind = best->row->Name() == "Booth" ? "dock booth" : "dock ticket";
      if (auto tap = watch_.Tap(context, best->button, best->row, kind, kPriority)) return tap;
    }
    return ManagerCardsDriver::HireOrBoostByVideo(context, watch_, cards, kPriority);
  }

 private:
  PurchaseWatch watch_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeDockWindowDriver() {
  return std::make_unique<DockWindowDriver>();
}

}  // namespace Orvane
