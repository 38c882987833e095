/*
 * Decides when the sign-in calendar is offered and pays the reward once it is answered. The global
 * tick looks for a waiting reward and a free page, then goes through Show(), which opens the
 * window and sets showed; ShowCalendar() opens it on request. Both remember the day of the offer
 * in offeredDay_. The window answers with the GetSigninReward message, which checks the claim
 * again, records the day and then grants the reward. SigninDays serves throughout as the index of
 * the next table entry, from 0 up to kDays - 1.
 */
#include "features/signin/SignInCtr.h"

#include <fmt/format.h>

#include <string>

#include "core/ControllerClassRegistry.h"
#include "core/ControllerManager.h"
#include "core/UIRoot.h"
#include "core/ui/UIManager.h"
#include "data/GameData.h"
#include "data/MasterNewHandData.h"
#include "data/NumUtils.h"
#include "data/UserData.h"
#include "data/UserGameData.h"
#include "data/Utils.h"
#include "economy/GlobalEvent.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "features/signin/SignInWindow.h"
#include "features/tasks/RewardType.h"
#include "features/tasks/TaskType.h"
#include "services/ConfigModel.h"
#include "services/UMManager.h"

namespace Common {

using Orvane::ControllerManager;
using Orvane::GameData;
using Orvane::UIManager;
using Orvane::UMManager;
namespace Reward = Orvane::Reward;

namespace {

constexpr const char* kPage = "KTPage";
constexpr int kTutorialLastStep = 6;

std::string TwoDigits(int n) { return fmt::format("{:02d}", n); }

}  // namespace

SignInCtr::SignInCtr() : GeneralController("SignInCtr") {
  OnMessage("GetSigninReward", &SignInCtr::GetSigninReward);
  OnMessage("ShowCalendar", &SignInCtr::ShowCalendar);
}

// The tick handler captures this, so it must not stay connected after the controller is gone.
SignInCtr::~SignInCtr() { Unsubscribe(); }

void SignInCtr::RegisterClass() {
  Orvane::ControllerClassRegistry::Register<SignInCtr>("Common", "SignInCtr");
}

void SignInCtr::Create(const engine::Value& args) {
  m_userData = &GameData::Instance().MainUserData();
  m_userGameData = &GameData::Instance().UserGameData();
  GeneralController::Create(args);
  // Disconnecting first keeps a repeated Create() from leaving two tick handlers.
  Unsubscribe();
  tickToken_ = Orvane::GlobalEvent::OnTick.Add([this] { OnTick(); });
}

void SignInCtr::Release() {
  Unsubscribe();
  GeneralController::Release();
}

void SignInCtr::Unsubscribe() { tickToken_.Disconnect(); }

bool SignInCtr::IsCalendarOver() const { return m_userData && m_userData->SigninDays >= kDays; }

bool SignInCtr::CanSignIn() const {
  // Besides a finished calendar, a negative SigninDays is refused, as it cannot index the table.
  if (!m_userData || IsCalendarOver() || m_userData->SigninDays < 0) return false;
  // "yyyy-MM-dd" texts order as their days do; "" (never signed in) comes first.
  return Orvane::Utils::GetSystemDay() > m_userData->SigninDay;
}

bool SignInCtr::PageReady() {
  Orvane::UIPanel* page = UIManager::Instance().GetUI(kPage);
  if (!page || !page->IsOpen()) return false;
  if (!GameData::Instance().MstNewHandData().IsFinished(kTutorialLastStep)) return false;
  // Not on top of a window the player is busy with.
  bool windowOpen = false;
  // One active child of the window root is enough to hold the offer back; with no window root, no
  // window counts as open.
  if (engine::Node* windows = Orvane::UIRoot::WindowRoot()) {
    windows->ForEachChild([&windowOpen](engine::Node& w) { windowOpen |= w.ActiveSelf(); });
  }
  return !windowOpen;
}

void SignInCtr::OnTick() {
  // PageReady() walks the windows, so it comes last and is asked only when a reward waits and has
  // not been offered.
  if (showed || !CanSignIn() || !PageReady()) return;
  ControllerManager::Instance().ShowController(Name());
}

void SignInCtr::Show(const engine::Value& arg) {
  GeneralController::Show(arg);
  if (showed || !CanSignIn()) return;
  engine::Log::Debug("打开签到");
  offeredDay_ = Orvane::Utils::GetSystemDay();
  // A plain number tells the window that a reward can be claimed; ShowCalendar() passes a Calendar
  // value instead when there is only something to look at.
  UIManager::Instance().OpenWindow(kWindow, m_userData->SigninDays);
  showed = true;
}

void SignInCtr::ShowCalendar() {
  if (!m_userData) return;
  // A window already open is left alone, so an offer in progress is not replaced. Unlike Show(),
  // this path ignores showed, so the player can reopen the calendar.
  if (auto* open = UIManager::Instance().GetUI(kWindow); open && open->IsOpen()) return;
  if (CanSignIn()) {
    engine::Log::Debug("打开签到");
    offeredDay_ = Orvane::Utils::GetSystemDay();
    UIManager::Instance().OpenWindow(kWindow, m_userData->SigninDays);
    showed = true;
    return;
  }
  UIManager::Instance().OpenWindow(
      kWindow, engine::Value::Of(SignInWindow::Calendar{m_userData->SigninDays}));
}

void SignInCtr::GetSigninReward(int ratio) {
  // Cleared before any check, so even a refused claim lets the tick offer the next reward in the
  // same run.
  showed = false;
  if (!CanSignIn()) {
    engine::Log::Warning("sign-in: no reward waits today; nothing is paid");
    return;
  }
  // Fetched before UpdateSigninDay(), while SigninDays is still the index the window was showing.
  // Without an entry the day is not recorded, so the claim is not used up.
  const Orvane::SigninConfigData* entry =
      Orvane::ConfigModel::GetSigninConfigData(m_userData->SigninDays);
  if (!entry) {
    engine::Log::Errorf("sign-in: the table has no day {}; nothing is paid",
                        m_userData->SigninDays);
    return;
  }
  // Records the day of the offer, not of the answer: a reward offered before midnight and taken
  // after it counts for the earlier day, and the new day keeps its own.
  m_userData->UpdateSigninDay(offeredDay_);
  // Read again after the update, so the reports carry the recorded count; TwoDigits() turns 3 into
  // "03".
  const int days = m_userData->SigninDays;
  UMManager& um = UMManager::Instance();
  um.CallUm("GetSigninRewardDay" + std::to_string(days));
  um.ReportKuaishouEvent(Orvane::KuaishouEvent::Actionflow, {"11", TwoDigits(days)});
  const Reward::RewardType type =
      Reward::ParseRewardType(entry->RewardType, "sign-in day " + std::to_string(entry->Day));
  Orvane::BigNumber gold = Orvane::NumUtils::Parse(entry->RewardNum);
  gold.Multiple(static_cast<float>(ratio));
  // Only a multiplied gold reward is reported as gained from an ad; the amount sent already
  // includes the ratio.
  if (type == Reward::RewardType::gold && ratio != 1) {
    um.ReportKuaishouEvent(Orvane::KuaishouEvent::AdGain,
                           {"11", "30", "1", Orvane::NumUtils::ToLongIntString(gold)});
  }
  // Both the amount and the count carry the ratio: at 2, an amount of 500 is passed as 1000 and a
  // count of 1 as 2.
  Reward::Grant(*m_userGameData, type, gold, entry->RewardCount * ratio);
  // The daily gift is one of the free boxes the tasks count.
  ControllerManager::Instance().SendMessage(
      "TaskCtr", "Tick", {static_cast<int>(Orvane::TaskType::freeBoxTimes), engine::Value{}});
}

}  // namespace Common
