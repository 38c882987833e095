#pragma once

#include <cstddef>
#include <optional>

#include "autoplay/ui/PurchaseWatch.h"

namespace Orvane {

// The manager cards of a place window (the port's in the dock window, a park's in the park
// window), all made from the same card: a hire button that shows a gold price or a video, and
// a boost button for a video.
class ManagerCardsDriver {
 public:
  // The first card whose gold hire is lit and leaves the gold the bot saves.
  static std::optional<ScreenAction> HireWithGold(ScreenBotContext& context, PurchaseWatch& watch,
                                                  engine::Node* cards, int priority) {
    if (!cards) return std::nullopt;
    for (std::size_t i = 0; i < cards->ChildCount(); ++i) {
      engine::Node* card = cards->Child(i);
      engine::Node* hire = card->Find("LockButton");
      if (!Lit(hire) || !ScreenReader::Shown(hire->Find("LockBtngold"))) continue;
      const std::optional<double> price =
          ReadPrice(ScreenReader::TextOf(hire->Find("LockBtngold/Value/Text")));
      if (price && !Spare(context, *price)) continue;
      if (auto tap = watch.Tap(context, hire, card, "manager", priority)) return tap;
    }
    return std::nullopt;
  }

  // With ads, when a video is due: a manager still to hire for videos first (a hire lasts,
  // a boost runs out), else the first boost.
  static std::optional<ScreenAction> HireOrBoostByVideo(ScreenBotContext& context,
                                                        PurchaseWatch& watch, engine::Node* cards,
                                                        int priority) {
    if (!cards || !VideoDue(context)) return std::nullopt;
    for (std::size_t i = 0; i < cards->ChildCount(); ++i) {
      engine::Node* card = cards->Child(i);
      engine::Node* hire = card->Find("LockButton");
      if (Lit(hire) && ScreenReader::Shown(hire->Find("LockBtnad"))) {
        if (auto tap = watch.Tap(context, hire, card, "manager by video", priority, true))
          return tap;
      }
    }
    for (std::size_t i = 0; i < cards->ChildCount(); ++i) {
      engine::Node* card = cards->Child(i);
      if (auto tap = watch.Tap(context, card->Find("Btn"), card, "manager boost", priority, true))
        return tap;
    }
    return std::nullopt;
  }
};

}  // namespace Orvane
