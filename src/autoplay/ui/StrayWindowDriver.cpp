#include <memory>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// A window on top that no driver knows (a window newer than the bot): closed with its close
// button once it has had a moment, so that it never blocks the game.
class StrayWindowDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "stray window"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    if (context.topWindow.empty() || context.topWindowClaimed) {
      seen_.clear();
      return std::nullopt;
    }
    if (seen_ != context.topWindow) {
      seen_ = context.topWindow;
      since_ = context.now;
    }
    if (context.now - since_ < 1.0) return Hold(ScreenPriority::kStray, "look at " + seen_);
    engine::Node* window = context.screen.Window(seen_);
    engine::Node* close = window ? ScreenReader::CloseButtonIn(*window) : nullptr;
    if (auto tap = TapAction(context, close, ScreenPriority::kStray, "close " + seen_)) return tap;
    return std::nullopt;
  }

 private:
  std::string seen_;
  double since_ = 0;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeStrayWindowDriver() {
  return std::make_unique<StrayWindowDriver>();
}

}  // namespace Orvane
