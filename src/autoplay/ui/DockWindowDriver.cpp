#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "autoplay/ui/ManagerCardsDriver.h"
#include "autoplay/ui/PurchaseWatch.h"

namespace Orvane {

namespace {

// The dock window: the booth and ticket rows judged by what they pay back (the port's income on
// the production panel beside the window before and after, as the bottom bar judges its
// upgrades; a row not yet seen paying back is bought to find out, a row much worse than the best
// upgrade seen elsewhere is left), the rebuild for a video when a row waits for one, the
// managers hired with gold, and with ads the managers hired and boosted for videos. It closes
// when nothing more can be bought.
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
    if (AwaitReading(context, reading_, kPanelSeconds))
      return Hold(kPriority, "read the income the purchase added");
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
    if (auto tap = BuyRow(context, window, rows, kPriority)) return tap;
    return ManagerCardsDriver::HireOrBoostByVideo(context, watch_, cards, kPriority);
  }

 private:
  static constexpr double kPanelSeconds = 1.8;

  // The row to buy: one not yet seen paying back (the cheaper first), else the one that pays
  // back soonest, unless an upgrade seen elsewhere pays back much sooner.
  std::optional<ScreenAction> BuyRow(ScreenBotContext& context, engine::Node& window,
                                     engine::Node* rows, int priority) {
    PaybackBook& book = context.plan.book;
    const std::string prefix =
        "dock/" + ScreenReader::TextOf(window.Find("Content/bg/Title")) + "/";
    const std::optional<double> income = PanelIncome(context.screen);
    struct Choice {
      engine::Node* row;
      engine::Node* button;
      double price;
      std::optional<double> payback;
    };
    std::optional<Choice> best;
    for (const char* name : {"Booth", "Ticket"}) {
      engine::Node* row = rows ? rows->Find(name) : nullptr;
      engine::Node* button = row ? row->Find("Btn") : nullptr;
      if (!ScreenReader::Shown(button) || ScreenReader::Shown(button->Find("Max"))) continue;
      const std::optional<double> price =
          ReadPrice(ScreenReader::TextOf(button->Find("Value/Text")));
      if (!price) continue;
      const std::string key = prefix + name;
      // A row raises one dock's sales, not the whole port's figure the panel shows: its gain
      // does not grow with that figure.
      book.Seen(key, *price, context.now);
      if (!Lit(button) || !Spare(context, *price)) continue;
      const Choice offer{row, button, *price, book.Payback(key, *price)};
      if (!best || PaybackBook::Sooner(offer.payback, offer.price, best->payback, best->price))
        best = offer;
    }
    if (!best || !income) return std::nullopt;
    if (best->payback && !WorthBuying(context, prefix, *best->payback, best->price))
      return std::nullopt;
    const std::string name = best->row->Name();
    auto tap = watch_.Tap(context, best->button, best->row,
                          name == "Booth" ? "dock booth" : "dock ticket", priority);
    if (!tap) return std::nullopt;
    // A gain read lately stands: the next purchases go on without waiting for the panel.
    if (book.KnowsLately(prefix + name, context.now)) return tap;
    return NotingReading(std::move(*tap), reading_,
                         {prefix + name, best->price, *income, context.now,
                          ScreenPlaces::InView(context.screen), context.tally.Purchases()});
  }

  PurchaseWatch watch_;
  std::optional<PanelReading> reading_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeDockWindowDriver() {
  return std::make_unique<DockWindowDriver>();
}

}  // namespace Orvane
