#include <memory>

#include "autoplay/ui/WindowDriver.h"
#include "engine/ui/TrackedRef.h"

namespace Orvane {

namespace {

// The task window: collects every task whose button is lit, takes the box once the whole
// group is done, then closes.
class TaskWindowDriver : public WindowDriver {
 public:
  TaskWindowDriver() : WindowDriver("Home/TaskWindow") {}
  std::string_view Name() const override { return "task window"; }

 protected:
  void Opened() override { collecting_ = false; }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    // Let the list fill and the window settle.
    if (open < 0.5) return Hold(ScreenPriority::kWindow, "read the tasks");
    // A collected task's button goes or turns grey (or the list is drawn anew): only then is
    // the reward counted.
    if (collecting_) {
      engine::Node* row = collected_.Get();
      if (!row || !ScreenReader::Shown(row->Find("Button")) ||
          ScreenReader::Shown(row->Find("Button/Gray")))
        context.tally.Reward("task");
      collecting_ = false;
    }
    if (engine::Node* items = window.Find("Content/Panel/Viewport/Items")) {
      for (std::size_t i = 0; i < items->ChildCount(); ++i) {
        engine::Node* row = items->Child(i);
        if (!ScreenReader::Shown(row) || ScreenReader::Shown(row->Find("Button/Gray"))) continue;
        if (auto tap = TapAction(context, row->Find("Button"), ScreenPriority::kWindow,
                                 "collect a task")) {
          collected_ = row;
          collecting_ = true;
          return tap;
        }
      }
    }
    if (auto tap = TapAction(context, window.Find("Content/Panel/BoxBtn"), ScreenPriority::kWindow,
                             "open the task box")) {
      return tap;
    }
    return std::nullopt;
  }

 private:
  engine::ui::TrackedRef<engine::Node> collected_;
  bool collecting_ = false;
};

// The box of a finished task group: claim it (the window closes itself).
class TaskBoxDriver : public WindowDriver {
 public:
  TaskBoxDriver() : WindowDriver("Home/TaskBoxWindow") {}
  std::string_view Name() const override { return "task box"; }

 protected:
  void Opened() override { claimed_ = false; }
  std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                        double open) override {
    if (claimed_) {
      // Claimed: the window goes by itself; close it only if it stays.
      if (open < 3.0) return Hold(ScreenPriority::kWindow, "watch the box open");
      return std::nullopt;
    }
    if (auto tap = TapAction(context, window.Find("Panel/ClaimBtn"), ScreenPriority::kWindow,
                             "claim the task box")) {
      context.tally.Reward("task box");
      claimed_ = true;
      return tap;
    }
    return open < 3.0 ? std::optional(Hold(ScreenPriority::kWindow, "wait for the box"))
                      : std::nullopt;
  }

 private:
  bool claimed_ = false;
};

}  // namespace

std::unique_ptr<ScreenDriver> MakeTaskWindowDriver() {
  return std::make_unique<TaskWindowDriver>();
}
std::unique_ptr<ScreenDriver> MakeTaskBoxDriver() { return std::make_unique<TaskBoxDriver>(); }

}  // namespace Orvane
