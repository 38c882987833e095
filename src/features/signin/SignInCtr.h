#pragma once

#include <string>

#include "core/GeneralController.h"
#include "engine/core/Connection.h"

namespace Orvane {
class UserData;
class UserGameData;
}  // namespace Orvane

namespace Common {

// The seven-day sign-in ("SignInCtr", made at start-up). Once a second it checks whether
// today's reward waits and, once the main page is open, the tutorial done and no other window
// up, shows the calendar ("Show": at most once a run until it is answered). The window sends
// "GetSigninReward" [ratio] with 1, or 2 after a rewarded video. "ShowCalendar" (the page's
// button) opens the calendar whenever asked: to take today's reward, or just to look.
//
// A day counts once: SigninDay keeps the latest day a reward was taken, so a clock set back
// never opens a second claim.
class SignInCtr : public Orvane::GeneralController {
 public:
  static constexpr const char* kWindow = "Common/SignInWindow";
  static constexpr int kDays = 7;

  SignInCtr();
  ~SignInCtr() override;

  static void RegisterClass();

  void Create(const engine::Value& args) override;
  void Release() override;

  // Pays today's reward times ratio (gold and diamonds; a worker is one worker) and records
  // the day. Nothing when no reward waits.
  void GetSigninReward(int ratio);
  // The calendar, to claim today's reward when it waits, else to look at.
  void ShowCalendar();

  // Today's reward waits: none was taken today (or on a later day the clock showed), and the
  // calendar is not over.
  bool CanSignIn() const;
  // All seven rewards are taken.
  bool IsCalendarOver() const;

  // The window was opened this run to be answered, and it has not been answered yet.
  bool showed = false;

 protected:
  void Show(const engine::Value& arg) override;

 private:
  void OnTick();
  static bool PageReady();
  void Unsubscribe();

  Orvane::UserData* m_userData = nullptr;
  Orvane::UserGameData* m_userGameData = nullptr;
  // The day today's reward was offered on: the reward counts for it even if the clock is set
  // back before it is taken.
  std::string offeredDay_;
  engine::Connection tickToken_;
};

}  // namespace Common
