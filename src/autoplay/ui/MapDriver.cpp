#include <memory>
#include <optional>
#include <string>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// The map: on one opening it visits the next place it can reach (in turn), on the following
// one it goes back to the place it came from; then it visits on again.
class MapDriver : public WindowDriver {
 public:
  MapDriver() : WindowDriver("MapView") {}
  std::string_view Name() const override { return "map"; }

 protected:
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    constexpr int kPriority = ScreenPriority::kWindow;
    if (open < 0.5) return Hold(kPriority, "read the map");
    engine::Node* items = window.Find("Panel/Items");
    if (!items) return std::nullopt;
    std::string here;
    for (std::size_t i = 0; i < items->ChildCount(); ++i) {
      engine::Node* entry = items->Child(i);
      if (ScreenReader::Shown(entry->Find("TheSelected"))) here = entry->Name();
    }
    if (!back_.empty()) {
      const std::string to = back_;
      back_.clear();
      if (to != here) {
        if (auto tap = TapAction(context, items->Find(to + "/Btn"), kPriority, "go back to " + to))
          return tap;
      }
    }
    // The next reachable place after the last one visited.
    const std::size_t n = items->ChildCount();
    for (std::size_t step = 1; step <= n; ++step) {
      const std::size_t i = (next_ + step) % n;
      engine::Node* entry = items->Child(i);
      if (entry->Name() == here) continue;
      if (auto tap = TapAction(context, entry->Find("Btn"), kPriority, "visit " + entry->Name())) {
        next_ = i;
        back_ = here;
        context.tally.Reward("map visit");
        return tap;
      }
    }
    return std::nullopt;
  }

 private:
  std::size_t next_ = 0;
  std::string back_;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeMapDriver() { return std::make_unique<MapDriver>(); }

}  // namespace Orvane
