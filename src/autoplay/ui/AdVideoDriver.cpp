#include <memory>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// A rewarded video covers the screen while it plays. The bot watches it to the end (it only
// starts one where it means to take the reward) and counts the videos it watched.
class AdVideoDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "video"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    const bool playing = ScreenReader::Shown(context.screen.Find("AdVideo"));
    if (playing && !playing_) context.tally.Reward("video");
    playing_ = playing;
    if (!playing) return std::nullopt;
    return Hold(ScreenPriority::kModal, "watch the video");
  }

 private:
  bool playing_ = false;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeAdVideoDriver() { return std::make_unique<AdVideoDriver>(); }

}  // namespace Orvane
