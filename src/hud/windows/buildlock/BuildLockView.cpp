/*
 * Shows one of three panels over a build site and turns taps into shop purchases. A BuildLock
 * event reaches SetWindPos, which remembers the site and hands the state to SetDate: "1" for sale,
 * "2" being built, "3" finished. LateUpdate then keeps the visible panel pinned to the site and,
 * during a build, has SetRuntime redraw the remaining time once a second. Purchases that succeed
 * go on to redraw the site or the timer. InIt must come first, because it supplies the game and
 * its record, and AddListening connects the event separately.
 */
#include "hud/windows/buildlock/BuildLockView.h"

#include <algorithm>

#include "config/OVGameConfig.h"
#include "core/ui/UIUtils.h"
#include "data/NumUtils.h"
#include "data/Utils.h"
#include "economy/OVParkManager.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/KTGameCtr.h"
#include "scene/SceneEvents.h"
#include "scene/buildlock/BuildLock.h"
#include "services/Localization.h"
#include "services/ads/AdManager.h"

namespace Orvane {

namespace {

void Show(engine::Node* node, bool on) {
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

bool Shown(const engine::Node* node) { return node && node->ActiveSelf(); }

// Milliseconds in a minute, so a table value of 1,800,000 reads as 30 minutes.
constexpr float kUnitsPerMinute = 60.0f * 1000.0f;

}  // namespace

void BuildLockView::InIt(KTGameCtr& g) {
  game = &g;
  record = &g.factoryManager->Record();
  // Dropping the old connections first keeps a repeated InIt from handling each tap twice.
  buttons_.Disconnect();
  if (LockBtn) buttons_ += LockBtn->onClick.Add([this] { OnLock(); });
  if (BuildBtn) buttons_ += BuildBtn->onClick.Add([this] { OnBuild(); });
  if (CompleteBtn) buttons_ += CompleteBtn->onClick.Add([this] { OnComplete(); });
}

void BuildLockView::AddListening() {
  if (event_.Connected()) return;
  event_ = ListenSceneEvent<EGameEvent::BuildLock>(this, &BuildLockView::SetWindPos);
}

void BuildLockView::RemoveListening() { event_.Disconnect(); }

void BuildLockView::OnDestroy() {
  RemoveListening();
  buttons_.Disconnect();
}

void BuildLockView::SetWindPos(const std::string& state, BuildLock* build) {
  build_ = build ? &build->node() : nullptr;
  // The view is shown before SetDate runs, because SetDate may hide it again.
  Show(View, true);
  SetDate(state);
}

void BuildLockView::SetDate(const std::string& state) {
  // Only a park still to open has a config to read: once every park is open the site has
  // nothing to sell and the panel stays hidden.
  const int next = game ? game->factoryManager->NextParkID() : 0;
  if (next == 0 || (state != "1" && state != "2" && state != "3")) {
    Show(View, false);
    return;
  }
  const OVParkBaseConfig& config = OVGameConfig::GetParkConfig(next);
  Show(Lock, state == "1");
  Show(Build, state == "2");
  Show(Complete, false);
  if (state == "1") {
    if (LockPrice)
      LockPrice->SetText(NumUtils::SimpleToNormalValue(NumUtils::Parse(config.UnlockGold)));
    return;
  }
  if (state == "2") {
    // Once the table's speed-ups run out the caption keeps the last one's minutes.
    const auto& skips = config.UnlockAdTime;
    if (BtnText && !skips.empty()) {
      // A negative AD becomes 0 before the cast, which would otherwise turn it into a huge index.
      // With three entries, AD = 5 gives min(5, 2) = 2, the last one.
      const std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(std::max(record->AD, 0)),
                                                  skips.size() - 1);
      // The table counts time units of 1 ms; the caption says minutes.
      const float minutes = static_cast<float>(skips[i]) / kUnitsPerMinute;
      BtnText->SetText(
          Localization::Instance().GetValue("BuildLock.Time", {NumUtils::FloatToString(minutes)}));
    }
    SetRuntime();
    return;
  }
  SetComplete();
}

void BuildLockView::SetRuntime() {
  const int next = game ? game->factoryManager->NextParkID() : 0;
  if (next == 0) return;
  const OVParkBaseConfig& config = OVGameConfig::GetParkConfig(next);
  // The cast drops the fraction and max stops at zero, so 59.9 seconds left shows as 59 and an
  // overdue build as 0.
  const float left = OVGameConfig::BaseTimeUnit * static_cast<float>(config.UnlockTime) -
                     OVGameConfig::BaseTimeStep * static_cast<float>(record->NextParkMakeTime);
  if (BuildText) BuildText->SetText(Utils::SecondToHour(std::max(0, static_cast<int>(left))));
  const bool canSkip = game->Game().Shop().QuoteSkipBuild().Affordable();
  if (BuildBtn) BuildBtn->SetInteractable(canSkip);
  Show(BuildGray, !canSkip);
  // The record is checked on each redraw, so a finished build swaps panels without a new scene
  // event.
  if (record->NextParkComplete) SetComplete();
}

void BuildLockView::SetComplete() {
  Show(Build, false);
  Show(Complete, true);
}

void BuildLockView::OnLock() {
  // A tap that arrives after the sale panel was hidden must not try to buy again.
  if (!game || !Shown(Lock)) return;
  if (!game->Game().Shop().TryBuildNextPark().Bought()) return;
  Show(Lock, false);
  RedrawSite();
  SetDate("2");
}

void BuildLockView::OnBuild() {
  if (!game || !game->Game().Shop().QuoteSkipBuild().Affordable()) return;
  // The video ends much later, so the callback goes through a tracked reference and gives up if
  // the view is gone.
  engine::ui::TrackedRef<BuildLockView> self(this);
  AdManager::Instance().ShowRewardAd(kSpeedUpAdScene, [self] {
    BuildLockView* view = self.Get();
    // The skip is quoted again: a video watched after the last skip or the build buys nothing.
    if (!view || !view->game->Game().Shop().TrySkipBuild().Bought()) return;
    // A full timer makes the next LateUpdate redraw the time at once.
    view->timer = kRuntimeSeconds;
    view->RedrawSite();
  });
}

void BuildLockView::OnComplete() {
  if (!game) return;
  if (!game->Game().Shop().TryOpenNextPark().Bought()) return;
  Show(View, false);
  Show(Complete, false);
  RedrawSite();
}

void BuildLockView::RedrawSite() {
  engine::Node* site = build_.Get();
  if (BuildLock* lock = site ? site->GetComponent<BuildLock>() : nullptr) lock->SetDate();
}

void BuildLockView::Place(engine::Node* panel, const char* anchor) {
  engine::Node* site = build_.Get();
  engine::Node* point = site ? site->FindDeep(anchor) : nullptr;
  // A missing anchor leaves the panel where it last stood.
  if (!panel || !point || !Rect_) return;
  engine::ui::RectTransform::Of(*panel)->SetAnchoredPosition(
      UIUtils::WorldToUIAnchPos(*point, *Rect_, {0.0f, 0.0f}));
}

void BuildLockView::LateUpdate() {
  if (!game || !build_.Get() || !Shown(View)) return;
  if (Shown(Lock)) {
    Place(Lock, "LockPoint");
    // Gold can change at any moment, so the cover is quoted again each frame.
    Show(LockGray, !game->Game().Shop().QuoteBuildNextPark().Affordable());
  }
  if (Shown(Build)) {
    Place(Build, "RuntimePoint");
    timer += engine::Time::DeltaTime();
    if (timer >= kRuntimeSeconds) {
      // Subtracting keeps the remainder: 1.02 leaves 0.02, so the ticks do not drift.
      timer -= kRuntimeSeconds;
      SetRuntime();
    }
  }
  if (Shown(Complete)) Place(Complete, "CompletePoint");
}

}  // namespace Orvane
