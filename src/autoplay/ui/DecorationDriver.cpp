#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "autoplay/ui/PurchaseWatch.h"
#include "autoplay/ui/ScreenPlaces.h"

namespace Orvane {

namespace {

// The decoration window: buys the place's decorations for what they pay back, as the bottom bar
// judges its upgrades (the place's income on the production panel before and after; a purchase
// closes the window by itself while its decoration flies to its place, and the panel shows the
// rise once it has). A decoration not yet seen paying back (some raise what no panel shows) is
// bought with small change only, the cheapest first; one that pays back is bought unless an
// upgrade seen elsewhere pays back much sooner.
class DecorationDriver : public WindowDriver {
 public:
  DecorationDriver() : WindowDriver("DecorationView") {}
  std::string_view Name() const override { return "decorations"; }

  // After a purchase, once the window has closed and the panel redrawn: what it added.
  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    if (context.topWindow.empty() && AwaitReading(context, reading_, kPanelSeconds))
      return Hold(ScreenPriority::kWindow, "read the income the decoration added");
    return WindowDriver::Propose(context);
  }

 protected:
  void Settle(ScreenBotContext& context) override { watch_.Waiting(context); }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    constexpr int kPriority = ScreenPriority::kWindow;
    if (open < 0.4) return Hold(kPriority, "read the decorations");
    if (watch_.Waiting(context)) return Hold(kPriority, "see the decoration bought");
    engine::Node* rows = window.Find("Content/bg/Items");
    if (!rows) return std::nullopt;
    PaybackBook& book = context.plan.book;
    const int place = ScreenPlaces::InView(context.screen);
    const std::optional<double> income = PanelIncome(context.screen);
    if (place == 0 || !income) return std::nullopt;
    const std::string prefix = "deco" + std::to_string(place) + "/";
    struct Choice {
      engine::Node* row = nullptr;
      std::string key;
      double price = 0;
      std::optional<double> payback;
    };
    std::optional<Choice> best;
    for (std::size_t i = 0; i < rows->ChildCount(); ++i) {
      engine::Node* row = rows->Child(i);
      engine::Node* button = row->Find("Btn");
      if (!ScreenReader::Shown(button) || ScreenReader::Shown(button->Find("Max"))) continue;
      const std::optional<double> price =
          ReadPrice(ScreenReader::TextOf(button->Find("Value/Text")));
      if (!price) continue;
      Choice offer{row, prefix + row->Name(), *price,
                   book.Payback(prefix + row->Name(), *price, income)};
      book.Seen(offer.key, offer.price, context.now, income);
      if (!Lit(button) || !Spare(context, offer.price)) continue;
      if (!offer.payback && !SmallChange(context, offer.price)) continue;
      if (!best || PaybackBook::Sooner(offer.payback, offer.price, best->payback, best->price))
        best = std::move(offer);
    }
    if (!best) return std::nullopt;
    if (best->payback && !WorthBuying(context, prefix, *best->payback, best->price))
      return std::nullopt;
    auto tap = watch_.Tap(context, best->row->Find("Btn"), best->row, "decoration", kPriority);
    if (!tap) return std::nullopt;
    // A gain read lately stands: the next purchases go on without waiting for the panel.
    if (book.KnowsLately(best->key, context.now)) return tap;
    return NotingReading(
        std::move(*tap), reading_,
        {best->key, best->price, *income, context.now, place, context.tally.Purchases()});
  }

 private:
  static constexpr double kPanelSeconds = 2.5;

  PurchaseWatch watch_;
  std::optional<PanelReading> reading_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeDecorationDriver() {
  return std::make_unique<DecorationDriver>();
}

}  // namespace Orvane
