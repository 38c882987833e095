#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

// Taps on entries that open windows (the top bar's buttons), each at most once a period. An
// entry whose window is not in this build answers with the "coming soon" message only; it is
// counted and left alone for a long while. An entry that starts a video answers with a message
// when no video is ready yet: it is tried again soon.
class DoorTaps {
 public:
  static constexpr const char* kMessage = "Common/MsgWindow";
  static constexpr double kNotBuiltWait = 600.0;
  static constexpr double kNoVideoWait = 3.0;

  // A tap on the entry when its period is over and a tap would reach it.
  std::optional<ScreenAction> Tap(ScreenBotContext& context, const engine::Node* entry,
                                  const std::string& door, double period, int priority,
                                  bool video = false) {
    Check(context);
    if (pending_) return std::nullopt;
    auto due = dueAt_.find(door);
    if (due != dueAt_.end() && context.now < due->second) return std::nullopt;
    auto tap = TapAction(context, entry, priority, "open " + door);
    if (!tap) return std::nullopt;
    auto inner = std::move(tap->act);
    tap->act = [this, &context, door, period, video, inner = std::move(inner)] {
      pending_ = Pending{door, context.now, Opened(context.tally, false),
                         Opened(context.tally, true), video};
      dueAt_[door] = context.now + period;
      inner();
    };
    return tap;
  }

  // No tap on the entry before `until`.
  void Delay(const std::string& door, double until) {
    double& due = dueAt_[door];
    due = std::max(due, until);
  }

  // Looks at what the last tap opened, a second after it.
  void Check(ScreenBotContext& context) {
    if (!pending_ || context.now - pending_->at < 1.0) return;
    const bool window = Opened(context.tally, false) != pending_->windows;
    const bool message = Opened(context.tally, true) != pending_->messages;
    if (!window && message && pending_->video) {
      dueAt_[pending_->door] = context.now + kNoVideoWait;
    } else if (!window && message) {
      ++context.tally.doorsNotBuilt;
      dueAt_[pending_->door] = context.now + kNotBuiltWait;
    }
    pending_.reset();
  }

 private:
  struct Pending {
    std::string door;
    double at = 0;
    int windows = 0;
    int messages = 0;
    bool video = false;
  };

  // Windows opened so far: the messages alone, or every other window.
  static int Opened(const ScreenTally& tally, bool messages) {
    int n = 0;
    for (const auto& [name, count] : tally.windowsOpened)
      if ((name == kMessage) == messages) n += count;
    return n;
  }

  std::map<std::string, double> dueAt_;
  std::optional<Pending> pending_;
};

}  // namespace Orvane
