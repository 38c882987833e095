#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "autoplay/ui/PurchaseWatch.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

namespace {

constexpr std::array<const char*, 3> kButtons = {"UpgradeTicket", "UpgradeSpeed", "UpgradeTube"};
// The bar redraws every fourth frame: a purchase shows on it within this many game seconds.
constexpr double kRedrawSeconds = 0.5;
constexpr double kRefusalWait = 5.0;

// The bottom bar's three upgrade buttons: buys the cheapest one that is lit, and checks on the
// bar that the purchase went through (its level or price changed). During the tutorial it only
// buys where the tutorial's pointer shows.
class BottomBarDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "bottom bar"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    ScreenReader& screen = context.screen;
    if (pending_) {
      if (context.now - pending_->at < kRedrawSeconds)
        return Hold(ScreenPriority::kPurchase, "see the purchase on the bar");
      if (StateOf(screen.Page(pending_->button)) != pending_->before) {
        context.tally.Purchase(pending_->kind, context.now);
      } else {
        ++context.tally.refusals;
        refused_ = Refused{pending_->button, pending_->before, context.now};
        if (engine::Log::Enabled(engine::LogLevel::Debug))
          engine::Log::Debugf("screen bot: {} bought nothing ({})", pending_->kind,
                              pending_->before);
      }
      pending_.reset();
    }
    if (!screen.PageShows("BaseUI/Buttom")) return std::nullopt;
    std::optional<engine::Vector2> pointer;
    if (!context.tutorialDone) {
      engine::Node* hole = screen.Page("Popup/NewHandWindow/Content/Dianji/Bar/Hole");
      if (!ScreenReader::Shown(hole)) return std::nullopt;
      pointer = hole->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
    }
    struct Choice {
      std::string button;
      engine::Vector2 at{};
      double price = 0;
    };
    std::optional<Choice> best;
    for (const char* name : kButtons) {
      const std::string button = std::string("BaseUI/Buttom/") + name + "/BtnIma";
      engine::Node* face = screen.Page(button);
      if (!face || ScreenReader::Shown(face->Find("Gray")) ||
          ScreenReader::Shown(face->Find("Max")))
        continue;
      if (pointer &&
          !face->GetComponent<engine::ui::RectTransform>()->ScreenRect().Contains(*pointer))
        continue;
      // A button that refused (the bar lights at equal gold, a purchase needs more) is left
      // alone while it says the same, for a while.
      if (refused_ && refused_->button == button && refused_->state == StateOf(face) &&
          context.now - refused_->at < kRefusalWait)
        continue;
      const std::optional<engine::Vector2> at = screen.TapPoint(face);
      const std::optional<double> price = ReadPrice(ScreenReader::TextOf(face->Find("Value/Text")));
      if (!at || !price || !Spare(context, *price)) continue;
      if (!best || *price < best->price) best = Choice{button, *at, *price};
    }
    if (!best) return std::nullopt;
    ScreenFinger& finger = context.finger;
    return ScreenAction{ScreenPriority::kPurchase + (pointer ? ScreenPriority::kTutorial : 0),
                        "buy " + best->button,
                        [this, &finger, &screen, choice = *best, now = context.now] {
                          engine::Node* face = screen.Page(choice.button);
                          pending_ = Pending{KindOf(face), choice.button, StateOf(face), now};
                          finger.Tap(choice.at);
                        }};
  }

 private:
  struct Pending {
    std::string kind;
    std::string button;
    std::string before;
    double at = 0;
  };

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
  std::optional<Refused> refused_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeBottomBarDriver() { return std::make_unique<BottomBarDriver>(); }

}  // namespace Orvane
