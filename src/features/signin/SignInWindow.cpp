/*
 * Shows the calendar either as an offer or just to look at, and sends at most one claim per
 * opening. The type of the argument to OnOpen() picks the mode: a Calendar value means viewing, a
 * number means a reward waits. In an offer, the tick chooses between the plain reward and the
 * multiplied one after a video, and Take() acts on it. Each way of answering ends in GetReward(),
 * which uses m_signConfigData as the mark that the claim is still open.
 */
#include "features/signin/SignInWindow.h"

#include "config/SigninConfigData.h"
#include "core/ControllerManager.h"
#include "core/GameSound.h"
#include "core/ui/UIUtils.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "features/signin/SignInCtr.h"
#include "features/signin/SignInLine.h"
#include "services/ConfigModel.h"
#include "services/Localize.h"
#include "services/UMManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdScenes.h"

namespace Common {

using Orvane::UMManager;

void SignInWindow::OnOpen(const engine::Value& arg) {
  Orvane::GameSound::Play("openView");
  RemoveHandlers();
  const Calendar* calendar = arg.Get<Calendar>();
  offers_ = calendar == nullptr;
  signInDays = calendar ? calendar->days : arg.ToInt();
  // Stays null when viewing or when the table has no such day; Take() and GetReward() then do
  // nothing.
  m_signConfigData = offers_ ? Orvane::ConfigModel::GetSigninConfigData(signInDays) : nullptr;
  if (doubleButton) doubleButton->node().SetActive(offers_);
  if (watchAdButton) watchAdButton->node().SetActive(offers_);
  if (comeBack) {
    comeBack->node().SetActive(!offers_);
    comeBack->ShowWithKey(signInDays >= SignInCtr::kDays ? "SignIn.AllTaken" : "SignIn.ComeBack",
                          {});
  }
  if (offers_) {
    if (doubleButton) takeToken_ = doubleButton->onClick.Add([this] { Take(); });
    // A window dismissed without the take button claims the plain reward here. After Take() has
    // already claimed, the same handler finds no open claim and does nothing.
    closeToken_ = onClose.Add([this](const engine::Value&) { GetReward(1); });
    if (watchAdButton) toggleToken_ = watchAdButton->onClick.Add([this] { Toggle(); });
  }
  // Each opening starts with the video option ticked, whatever was chosen last time.
  isAd = true;
  ShowTick();
  for (SignInLine* line : lines) {
    if (line) line->Show(signInDays);
  }
  if (offers_) {
    const int scene = adTypes;
    UMManager& um = UMManager::Instance();
    um.CallUm("Show_" + Orvane::AdSceneName(scene));
    um.ReportKuaishouEvent(Orvane::KuaishouEvent::Actionflow, {"6", "07"});
    um.ReportKuaishouEvent(Orvane::KuaishouEvent::AdPath, {std::to_string(scene), "Show"});
  }
  if (popupCenterRect && bgImage) {
    Orvane::UIUtils::PopupUpButtomToCenter(*popupCenterRect, *bgImage, 0.0f);
  }
}

void SignInWindow::OnClose(const engine::Value&) { RemoveHandlers(); }

void SignInWindow::RemoveHandlers() {
  takeToken_.Disconnect();
  toggleToken_.Disconnect();
  closeToken_.Disconnect();
}

void SignInWindow::Toggle() {
  isAd = !isAd;
  ShowTick();
  Orvane::GameSound::Play("normalClick");
}

void SignInWindow::ShowTick() {
  if (gouImage) gouImage->SetActive(isAd);
  if (takeCaption) takeCaption->ShowWithKey(isAd ? "SignIn.TakeDouble" : "SignIn.Take", {});
}

void SignInWindow::Take() {
  if (!m_signConfigData) return;
  if (!isAd) {
    // Claims before closing, so the close handler finds the claim already settled.
    GetReward(1);
    Close();
    return;
  }
  // The callback may outlive the window, so life is tested before any member is read. Here the
  // order matters most: closing first would let the close handler claim the plain reward in place
  // of the multiplied one.
  Orvane::AdManager::Instance().ShowRewardAd(adTypes, [this, life = LifeToken()] {
    // The window may have been answered another way while the video ran.
    if (life.expired() || !m_signConfigData) return;
    GetReward(Orvane::ConfigModel::SIGNIN_AD_RATIO);
    Close();
  });
}

void SignInWindow::GetReward(int ratio) {
  if (!m_signConfigData) return;
  // Cleared before the message goes out, so a further call, such as the one from closing, cannot
  // claim again.
  m_signConfigData = nullptr;
  Orvane::GameSound::Play("coin");
  Orvane::ControllerManager::Instance().SendMessage("SignInCtr", "GetSigninReward", {ratio});
}

}  // namespace Common
