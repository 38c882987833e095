#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "autoplay/ui/ScreenDriver.h"
#include "engine/scene/Node.h"

namespace Orvane {

// A tap at the middle of a node as an action, when a tap there would reach it.
inline std::optional<ScreenAction> TapAction(ScreenBotContext& context, const engine::Node* node,
                                             int priority, std::string what) {
  const std::optional<engine::Vector2> at = context.screen.TapPoint(node);
  if (!at) return std::nullopt;
  ScreenFinger& finger = context.finger;
  const engine::Vector2 point = *at;
  return ScreenAction{priority, std::move(what), [&finger, point] { finger.Tap(point); }};
}

inline ScreenAction Hold(int priority, std::string what) {
  return ScreenAction{priority, std::move(what), {}};
}

// The driver of one window: it acts only while its window is the one on top. When it has
// nothing left to do there it closes the window with its close button.
class WindowDriver : public ScreenDriver {
 public:
  explicit WindowDriver(std::string window) : window_(std::move(window)) {}

  std::string_view WindowName() const override { return window_; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    if (context.topWindow != window_) {
      // A purchase that closed the window shows by its going.
      Settle(context);
      openedAt_.reset();
      return std::nullopt;
    }
    engine::Node* window = context.screen.Window(window_);
    if (!window) return std::nullopt;
    if (!openedAt_) {
      openedAt_ = context.now;
      Opened();
    }
    if (auto action = ProposeIn(context, *window, context.now - *openedAt_)) return action;
    if (engine::Node* close = ScreenReader::CloseButtonIn(*window)) {
      if (auto action = TapAction(context, close, ScreenPriority::kWindow, "close " + window_))
        return action;
    }
    // Opening or closing animations: wait until the button can be reached.
    return Hold(ScreenPriority::kWindow, "wait for " + window_);
  }

 protected:
  // The window came on top.
  virtual void Opened() {}
  // While the window is not on top: settle what a tap in it left pending.
  virtual void Settle(ScreenBotContext& /*context*/) {}
  // What to do in the open window, `open` game seconds after it came on top; none to close it.
  virtual std::optional<ScreenAction> ProposeIn(ScreenBotContext& context, engine::Node& window,
                                                double open) = 0;

 private:
  std::string window_;
  std::optional<double> openedAt_;
};

}  // namespace Orvane
