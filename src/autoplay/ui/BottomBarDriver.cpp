#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/ui/ScreenPlaces.h"
#include "scene/SceneRoot.h"

#include "autoplay/ui/PurchaseWatch.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

namespace {

constexpr std::array<const char*, 3> kButtons = {"UpgradeTicket", "UpgradeSpeed", "UpgradeTube"};
// The bar redraws every fourth frame: a purchase shows on it within this many game seconds.
constexpr double kRedrawSeconds = 0.5;
constexpr double kTapSeconds = 0.2;
constexpr double kRefusalWait = 5.0;

// The bottom bar's three upgrade buttons, bought for what they pay back: after a purchase the
// bot reads how far the place's income per second rose on the production panel, and from then
// on judges that upgrade by the seconds its price takes to earn back. It buys the best upgrade
// in view when it can pay for it, saves for it when it cannot (taking on the way what pays back
// before it is affordable, or within about an hour and a half), and leaves a place whose best is
// much worse than one it saw elsewhere. An upgrade it has not yet seen pay back is bought to find
// out; the boats, whose gain no panel shows, only with small change. It checks on the bar that each
// purchase went through (its level or price changed). During the tutorial it only buys where
// the tutorial's pointer shows.
class BottomBarDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "bottom bar"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    ScreenReader& screen = context.screen;
    PaybackBook& book = context.plan.book;
    if (const std::optional<double> gold = ReadPrice(ScreenReader::TextOf(screen.Page(kGold))))
      book.NoteGold(context.now, *gold + context.tally.barSpent,
                    context.tally.Purchases() - context.tally.barPurchases);
    const int place = ScreenPlaces::InView(screen);
    if (place != place_) {
      place_ = place;
      arrived_ = context.now;
    }
    if (pending_) {
      // Each further tap takes the finger two frames.
      if (context.now - pending_->at < kRedrawSeconds + (pending_->taps - 1) * kTapSeconds)
        return Hold(ScreenPriority::kPurchase, "see the purchase on the bar");
      engine::Node* face = screen.Page(pending_->button);
      const std::string after = StateOf(face);
      const int bought = Bought(*pending_, after);
      if (bought > 0) {
        const std::optional<double> nextPrice =
            face ? ReadPrice(ScreenReader::TextOf(face->Find("Value/Text"))) : std::nullopt;
        // Levels bought in one go: their prices lie between the first and the next one shown.
        const double step = nextPrice && *nextPrice > pending_->price
                                ? std::pow(*nextPrice / pending_->price, 1.0 / bought)
                                : 1.0;
        double price = pending_->price;
        for (int i = 0; i < bought; ++i, price *= step) {
          context.tally.Purchase(pending_->kind, context.now);
          context.tally.barSpent += price;
          ++context.tally.barPurchases;
        }
        context.tally.refusals += pending_->taps - bought;
        // A gain read lately stands: the next purchases go on without waiting for the panel.
        if (pending_->income && !book.KnowsLately(pending_->key, context.now)) reading_ = *pending_;
      } else {
        context.tally.refusals += pending_->taps;
        refused_ = Refused{pending_->button, pending_->before, context.now};
        if (engine::Log::Enabled(engine::LogLevel::Debug))
          engine::Log::Debugf("screen bot: {} bought nothing ({})", pending_->kind,
                              pending_->before);
      }
      pending_.reset();
    }
    if (reading_) {
      // The panel redraws twice a second: the rise shows within a second of the purchase.
      if (context.now - reading_->at < kPanelSeconds && place == reading_->place)
        return Hold(ScreenPriority::kPurchase, "read the income the purchase added");
      if (const std::optional<double> after = PanelIncome(screen);
          after && place == reading_->place)
        book.Learn(reading_->key, reading_->price, *reading_->income, *after, context.now);
      reading_.reset();
    }
    if (!screen.PageShows("BaseUI/Buttom")) return std::nullopt;
    std::optional<engine::Vector2> pointer;
    if (!context.tutorialDone) {
      engine::Node* hole = screen.Page("Popup/NewHandWindow/Content/Dianji/Bar/Hole");
      if (!ScreenReader::Shown(hole)) return std::nullopt;
      pointer = hole->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
    }
    // The panel shows the place in view once the camera has rested there a moment.
    const bool settled = place != 0 && context.now - arrived_ >= kPanelSeconds;
    const std::optional<double> income = settled ? PanelIncome(screen) : std::nullopt;
    const std::string prefix = "bar" + std::to_string(place) + "/";
    const std::optional<double> free = FreeGold(context);
    const double rate = book.Income();

    // At the port the bar says afresh whether the dock step is worth keeping gold for.
    if (settled && place == 1) {
      context.plan.dockStep = 0;
      context.plan.dockSiteAhead = DockSiteShown(screen);
    }
    std::vector<Choice> offers;
    for (const char* name : kButtons) {
      const std::string button = std::string("BaseUI/Buttom/") + name + "/BtnIma";
      engine::Node* face = screen.Page(button);
      if (!ScreenReader::Shown(face) || ScreenReader::Shown(face->Find("Max"))) continue;
      if (pointer &&
          !face->GetComponent<engine::ui::RectTransform>()->ScreenRect().Contains(*pointer))
        continue;
      const std::optional<double> price = ReadPrice(ScreenReader::TextOf(face->Find("Value/Text")));
      if (!price) continue;
      Choice offer;
      offer.button = button;
      offer.kind = KindOf(face);
      offer.price = *price;
      offer.key = prefix + offer.kind;
      offer.lit = !ScreenReader::Shown(face->Find("Gray"));
      // A button that refused (the bar lights at equal gold, a purchase needs more) is left
      // alone while it says the same, for a while.
      if (refused_ && refused_->button == button && refused_->state == StateOf(face) &&
          context.now - refused_->at < kRefusalWait)
        offer.lit = false;
      const bool dockStep = offer.kind == "DockLv" && DockSiteShown(screen);
      if (dockStep && settled && rate > 0 && offer.price <= rate * kDockStepSeconds)
        context.plan.dockStep = offer.price;
      // The dock step may take the gold kept for it. Whether the button can be tapped where it
      // shows is asked of the one chosen (a hit test of the whole page), below.
      if (offer.lit && !Spare(context, offer.price) &&
          !(dockStep && free && *free + context.plan.dockStep >= offer.price))
        offer.lit = false;
      // The dock track leads to the next dock (its site shows on the quay), whose visitors every
      // park gains from, which no panel shows: it is bought whenever it can be, as an upgrade
      // still to find out. Once every dock is built it only lengthens the last one, and like
      // the boats, whose gain no panel shows either, it is bought with small change.
      const bool dock = offer.kind == "DockLv";
      offer.extra = offer.kind == "BoatSpeedLv" || offer.kind == "BoatSizeLv" ||
                    (dock && !DockSiteShown(screen));
      if (settled && !offer.extra && !dock) book.Seen(offer.key, offer.price, context.now, income);
      if (!offer.extra && !dock) offer.payback = book.Payback(offer.key, offer.price, income);
      const double short_ = free ? std::max(0.0, offer.price - *free) : 0.0;
      offer.wait = short_ <= 0 ? 0 : rate > 0 ? short_ / rate : kNever;
      offers.push_back(std::move(offer));
    }

    // A button that cannot be tapped where it shows (something lies over it) is as good as
    // unlit: the choice is made again without it, as if it had been unlit from the start.
    const double worthAt = context.plan.worthAt;
    Choice* pick = nullptr;
    for (;;) {
      pick = nullptr;
      if (pointer) {
        // The tutorial's pointer: the cheapest lit button under it.
        for (Choice& offer : offers) {
          if (offer.lit && (!pick || offer.price < pick->price)) pick = &offer;
        }
      } else if (income) {
        pick = Choose(context, offers, prefix);
      }
      if (!pick) break;
      if (const std::optional<engine::Vector2> at = screen.TapPoint(screen.Page(pick->button))) {
        pick->at = *at;
        break;
      }
      pick->lit = false;
      context.plan.worthAt = worthAt;
    }
    if (!pick) return std::nullopt;
    ScreenFinger& finger = context.finger;
    const int taps = pointer ? 1 : Taps(context, *pick, free);
    Pending next{pick->kind,  pick->button, StateOf(screen.Page(pick->button)),
                 context.now, pick->key,    pick->price,
                 place,       income,       taps};
    return ScreenAction{ScreenPriority::kPurchase + (pointer ? ScreenPriority::kTutorial : 0),
                        "buy " + pick->button,
                        [this, &finger, next = std::move(next), at = pick->at] {
                          pending_ = next;
                          for (int i = 0; i < next.taps; ++i) finger.Tap(at);
                        }};
  }

 private:
  static constexpr const char* kGold = "BaseUI/Top/TopBar/Gold/GoldText";
  static constexpr double kPanelSeconds = 1.2;
  static constexpr int kMostTaps = 5;
  // More than any level step of the bar raises a price by.
  static constexpr double kGrowth = 2.5;
  // Several levels at once only while they take at most this share of the gold.
  static constexpr double kGoldShare = 4.0;
  static constexpr double kNever = 1e18;
  // The dock step is kept gold for once it costs at most this many seconds of income.
  static constexpr double kDockStepSeconds = 120.0;
  // While saving, what pays back within this many seconds (or before the best is affordable) is
  // bought on the way.
  static constexpr double kFillerSeconds = 5000.0;

  struct Choice {
    std::string button;
    std::string kind;
    std::string key;
    double price = 0;
    engine::Vector2 at{};
    bool lit = false;
    bool extra = false;
    std::optional<double> payback;
    double wait = 0;
  };

  struct Pending {
    std::string kind;
    std::string button;
    std::string before;
    double at = 0;
    std::string key;
    double price = 0;
    int place = 0;
    std::optional<double> income;
    int taps = 1;
  };

  // How many times to tap the chosen button in a row. An upgrade whose gain was read lately is
  // bought several levels at once, as a player taps again and again, while they would take a
  // small share of the gold even if each level raised the price two and a half times: one tap
  // at a time, the bar's redraw would hold the bot back where gold comes in far faster than it
  // can spend it.
  static int Taps(const ScreenBotContext& context, const Choice& pick,
                  const std::optional<double>& free) {
    if (!pick.payback || !free || !context.plan.book.KnowsLately(pick.key, context.now)) return 1;
    int taps = 1;
    double cost = pick.price;
    for (double price = pick.price * kGrowth;
         taps < kMostTaps && (cost + price) * kGoldShare <= *free; price *= kGrowth) {
      cost += price;
      ++taps;
    }
    return taps;
  }

  // The levels a tap or taps bought, from the button's level before and after; one when the
  // button changed in a way that does not say how many (a new stage starts at level 1).
  static int Bought(const Pending& pending, const std::string& after) {
    if (after == pending.before) return 0;
    const auto level = [](const std::string& state) {
      const std::size_t from = state.find('|');
      const std::size_t to = state.find('|', from + 1);
      return std::atoi(state.substr(from + 1, to - from - 1).c_str());
    };
    const auto icon = [](const std::string& state) { return state.substr(0, state.find('|')); };
    const int levels = level(after) - level(pending.before);
    if (icon(after) == icon(pending.before) && levels > 0) return std::min(levels, pending.taps);
    return 1;
  }

  // The upgrade to buy now, or none (saving, or nothing worth it here).
  static Choice* Choose(ScreenBotContext& context, std::vector<Choice>& offers,
                        const std::string& prefix) {
    // One not yet seen paying back: buy it to find out.
    Choice* unknown = nullptr;
    for (Choice& offer : offers) {
      if (offer.lit && !offer.extra && !offer.payback && (!unknown || offer.price < unknown->price))
        unknown = &offer;
    }
    if (unknown) {
      context.plan.worthAt = context.now;
      return unknown;
    }
    Choice* best = nullptr;
    for (Choice& offer : offers) {
      if (!offer.payback || offer.wait >= kNever) continue;
      if (!best || offer.wait + *offer.payback < best->wait + *best->payback) best = &offer;
    }
    const bool worth = best && WorthBuying(context, prefix, *best->payback, best->price);
    if (worth) {
      context.plan.worthAt = context.now;
      if (best->lit) return best;
      // Saving for the best: what pays back before it is affordable, or soon, is bought.
      Choice* filler = nullptr;
      const double limit = std::max(best->wait, kFillerSeconds);
      for (Choice& offer : offers) {
        if (!offer.lit || !offer.payback || *offer.payback >= limit) continue;
        if (!filler || *offer.payback < *filler->payback) filler = &offer;
      }
      if (filler) return filler;
    }
    Choice* extra = nullptr;
    for (Choice& offer : offers) {
      if (offer.lit && offer.extra && SmallChange(context, offer.price) &&
          (!extra || offer.price < extra->price))
        extra = &offer;
    }
    return extra;
  }

  // Whether the quay shows the site of a dock still to be built.
  static bool DockSiteShown(const ScreenReader& screen) {
    for (const char* site : {"BuildPoint1", "BuildPoint2"}) {
      if (ScreenReader::Shown(
              screen.Find(std::string(SceneRoot::kName) + "/Port/DockRoot/" + site)))
        return true;
    }
    return false;
  }

  // What the button says: its stat, level, price and whether it is at the top.
  static std::string StateOf(const engine::Node* face) {
    if (!face) return {};
    return ScreenReader::PictureOf(face->Find("Icon")) + "|" +
           ScreenReader::TextOf(face->Find("LvBadge/Lv")) + "|" +
           ScreenReader::TextOf(face->Find("Value/Text")) + "|" +
           (ScreenReader::Shown(face->Find("Max")) ? "max" : "");
  }
  static std::string KindOf(const engine::Node* face) {
    const std::string icon = face ? ScreenReader::PictureOf(face->Find("Icon")) : "";
    return icon.empty() ? "upgrade" : icon;
  }

  struct Refused {
    std::string button;
    std::string state;
    double at = 0;
  };

  std::optional<Pending> pending_;
  // A confirmed purchase whose gain the panel is about to show.
  std::optional<Pending> reading_;
  std::optional<Refused> refused_;
  int place_ = 0;
  double arrived_ = 0;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeBottomBarDriver() { return std::make_unique<BottomBarDriver>(); }

}  // namespace Orvane
