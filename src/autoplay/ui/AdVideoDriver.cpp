#include <memory>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// A rewarded video covers the screen while it plays. The bot watches it to the end (it only
// starts one where it means to take the reward) and counts the videos it watched. Back from a
// video it takes a moment before the next tap, which is also about the time the player needs
// to have the next video ready: asked for sooner, the game says there is none.
class AdVideoDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "video"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    const bool playing = ScreenReader::Shown(context.screen.Find("AdVideo"));
    if (playing && !playing_) context.tally.Reward("video");
    if (!playing && playing_) endedAt_ = context.now;
    playing_ = playing;
    if (playing) return Hold(ScreenPriority::kModal, "watch the video");
    if (context.now - endedAt_ < kBackSeconds)
      return Hold(ScreenPriority::kModal, "back from the video");
    return std::nullopt;
  }

 private:
  static constexpr double kBackSeconds = 1.2;
  bool playing_ = false;
  double endedAt_ = -1e9;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeAdVideoDriver() { return std::make_unique<AdVideoDriver>(); }

}  // namespace Orvane
