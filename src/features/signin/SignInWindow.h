#pragma once

#include <vector>

#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Graphic;
}  // namespace engine::ui

namespace Orvane {
class TMPLocalize;
struct SigninConfigData;
}  // namespace Orvane

namespace Common {

class SignInLine;

// The sign-in calendar "Common/SignInWindow". Opened with today's entry index (an int) it offers
// today's reward: taken doubled after a rewarded video (ad scene 7, ticked by default) or single
// (unticked, or by closing the window). Opened with a Calendar it only shows the days: nothing
// waits today, closing takes nothing.
class SignInWindow : public Orvane::UIWindow {
 public:
  // The opening argument of the look-only calendar.
  struct Calendar {
    int days = 0;
  };

  engine::ui::Graphic* bgImage = nullptr;
  engine::Node* popupCenterRect = nullptr;
  engine::ui::Button* doubleButton = nullptr;
  engine::ui::Button* watchAdButton = nullptr;
  engine::Node* gouImage = nullptr;
  // The take button's caption: doubled while the tick is set.
  Orvane::TMPLocalize* takeCaption = nullptr;
  // The line that says when the next reward comes (look-only calendar).
  Orvane::TMPLocalize* comeBack = nullptr;
  std::vector<SignInLine*> lines;
  int adTypes = 7;

  bool isAd = true;
  int signInDays = 0;
  const Orvane::SigninConfigData* m_signConfigData = nullptr;

  void OnOpen(const engine::Value& arg) override;
  void OnClose(const engine::Value& arg) override;

  // Opened to take today's reward (not just to look).
  bool Offers() const { return offers_; }

 private:
  void Take();
  void Toggle();
  void GetReward(int ratio);
  void RemoveHandlers();
  void ShowTick();

  bool offers_ = false;
  engine::Connection takeToken_;
  engine::Connection toggleToken_;
  engine::Connection closeToken_;
};

}  // namespace Common
