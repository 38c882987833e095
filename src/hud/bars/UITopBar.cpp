/*
 * Keeps the top of the page in step with the game in two ways: signals from the boosts and the
 * park manager drive the offers, countdowns and map hint, while Update polls gold, experience and
 * level at a fixed interval. The buttons open windows or play reward ads, whose callbacks grant
 * the boost through pAd. InIt must come before the first refresh, as it supplies the game and the
 * player's data. The button hooks are kept apart from the signal subscriptions, so they can be
 * removed and added again alone.
 */
#include "hud/bars/UITopBar.h"

#include <fmt/format.h>

#include "config/OVGameConfig.h"
#include "core/ControllerManager.h"
#include "core/UIRes.h"
#include "data/NumUtils.h"
#include "data/UserGameData.h"
#include "data/Utils.h"
#include "economy/OVAd.h"
#include "economy/OVParkManager.h"
#include "economy/OVPlayer.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/KTGameCtr.h"
#include "hud/page/KTInputReceiver.h"
#include "hud/widgets/FeatureDoor.h"
#include "hud/widgets/RightCountDownViewItem.h"
#include "services/Localization.h"
#include "services/ads/AdManager.h"

namespace Orvane {

namespace {

constexpr float kWobbleDegrees = 3.0f;
constexpr float kWobbleScale = 0.9f;
constexpr float kWobbleSeconds = 0.6f;
constexpr float kSlideSeconds = 1.0f;

// Writes only a changed text, so the regular refresh leaves settled labels untouched. A missing
// label is ignored.
void SetText(engine::ui::Text* label, const std::string& value) {
  if (label && label->GetText() != value) label->SetText(value);
}

void SetActive(engine::Node* node, bool on) {
  // Compares the node's own flag, not whether its parents are active, because that flag is what
  // SetActive changes.
  if (node && node->ActiveSelf() != on) node->SetActive(on);
}

// The names also serve as sprite names for the offer's icon. The last return covers a value
// outside the listed scenes.
std::string SceneName(AdScene scene) {
  switch (scene) {
    case AdScene::DoubleOutput:
      return "DoubleOutput";
    case AdScene::PopSpeedUp:
      return "PopSpeedUp";
    case AdScene::PopDoubleXp:
      return "PopDoubleXp";
  }
  return "PopSpeedUp";
}

}  // namespace

void UITopBar::InIt(KTGameCtr& game, KTInputReceiver& receiver) {
  m_game = &game;
  m_receiver = &receiver;
  // Taken once from the shared pointer, so the game must be built by now. Without boosts the rest
  // of the bar still works.
  pAd = KTGameCtr::OVad;
  userGameData = &game.Data().UserGameData();
  if (pAd) {
    m_notifications += pAd->OnAdBackTime.Add(this, &UITopBar::OnAdBackTime);
    m_notifications += pAd->OnCurRightAdShow.Add(this, &UITopBar::OnCurRightAdShow);
    m_notifications += pAd->D_OnShowAd.Add(this, &UITopBar::D_OnShowAd);
    m_notifications += pAd->D_BackTime.Add(this, &UITopBar::D_BackTime);
  }
  m_notifications += game.factoryManager->lockNextPark.Add(this, &UITopBar::lockNextPark);
  SetDate();
  // The boosts may have announced their offers before the page opened: show them as they are.
  if (pAd) {
    if (pAd->HasDoubleOffer()) {
      D_OnShowAd(pAd->doubleTime[static_cast<std::size_t>(pAd->curState)], OVAd::D_mul);
    }
    // Comes after the offer, which writes its full duration into the same label; a running boost
    // must show its remaining time instead.
    if (pAd->ISDoubelEnable()) D_BackTime(pAd->timer);
    if (pAd->isShow)
      OnCurRightAdShow(true, pAd->adTypes[static_cast<std::size_t>(pAd->curRightAd)]);
  }
}

void UITopBar::AddListening() {
  // Dropping the old hooks first makes a repeated call harmless; otherwise one click would run its
  // action twice.
  RemoveListening();
  auto hook = [this](const engine::ui::TrackedRef<engine::ui::Button>& ref,
                     void (UITopBar::*fn)()) {
    engine::ui::Button* button = ref.Get();
    if (!button) return;
    // The method pointer is captured by value, since the helper's parameter is gone by the time of
    // the click.
    m_buttonHooks += button->onClick.Add([this, fn] { (this->*fn)(); });
  };
  hook(Ornament, &UITopBar::OnOrnament);
  hook(Map, &UITopBar::OnMap);
  hook(UpgradeBtn, &UITopBar::OnUpgrade);
  hook(RotaryTable, &UITopBar::OnRotaryTable);
  hook(SettingBtn, &UITopBar::OnSetting);
  hook(TaskBtn, &UITopBar::OnTask);
  hook(SignInBtn, &UITopBar::OnSignIn);
  hook(ADBtn, &UITopBar::OnAd);
  hook(mDoubleADBtn, &UITopBar::OnDoubleAd);
  hook(SkipMapBtn, &UITopBar::OnSkipMap);
}

void UITopBar::RemoveListening() { m_buttonHooks.Disconnect(); }

void UITopBar::OnDestroy() {
  RemoveListening();
  // The hint's tweens loop without end, so they have to be stopped by hand.
  if (engine::Node* hint = SkipMapBtn ? &SkipMapBtn->node() : nullptr) engine::tween::Kill(*hint);
}

// Index 1 or below is the port, 2 the first park, 3 the second. An index past the list falls back
// to the last park.
int UITopBar::CurrentPlaceId() const {
  if (ParkIDindex <= 1) return OVGameConfig::DefaultPortID;
  const auto i = static_cast<std::size_t>(ParkIDindex - 2);
  return i < OVGameConfig::DefaultParkID.size() ? OVGameConfig::DefaultParkID[i]
                                                : OVGameConfig::DefaultParkID.back();
}

void UITopBar::SwitchFactory(int index) { ParkIDindex = index; }

// Dismisses the hint only if it is showing and the place switched to equals the current park
// counter; visiting another place leaves it up.
void UITopBar::SwitchFactorySkipMap(int index) {
  if (!m_game) return;
  if (index == m_game->factoryManager->GetCurParkCounter() && SkipMap && SkipMap->ActiveSelf()) {
    SetSkipMap();
  }
}

void UITopBar::SetDate() {
  // Brings the hint back when the record says it has not been dealt with yet.
  if (m_game && !m_game->factoryManager->Record().IsSkipMap) lockNextPark();
}

void UITopBar::lockNextPark() {
  SetActive(SkipMap.Get(), true);
  engine::Node* hint = SkipMapBtn ? &SkipMapBtn->node() : nullptr;
  if (!hint) return;
  // The signal can arrive while the hint is already wobbling. Stopping the old tweens and
  // resetting the pose keeps endless loops from piling up and makes each start alike.
  engine::tween::Kill(*hint);
  hint->SetLocalEulerAngles({0.0f, 0.0f, -kWobbleDegrees});
  hint->SetLocalScale(engine::Vector3::one());
  // Swings between -3 and 3 degrees, 0.6 s each way, while the scale below moves between 1 and 0.9
  // in the same rhythm.
  engine::tween::LocalRotate(*hint, {0.0f, 0.0f, kWobbleDegrees}, kWobbleSeconds)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
  engine::tween::Scale(*hint, kWobbleScale, kWobbleSeconds)
      .SetEase(engine::tween::Ease::Linear)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void UITopBar::SetSkipMap() {
  SetActive(SkipMap.Get(), false);
  if (engine::Node* hint = SkipMapBtn ? &SkipMapBtn->node() : nullptr) {
    // Must precede the reset, or the running rotation would overwrite the angle. The scale can
    // stay as it is, because lockNextPark sets it to one before the next wobble.
    engine::tween::Kill(*hint);
    hint->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  }
  // Recorded so that SetDate does not show the hint again.
  if (m_game) m_game->factoryManager->Record().SetSkipMap();
}

void UITopBar::Update() {
  if (!m_game) return;
  timer += engine::Time::DeltaTime();
  if (timer < kRefreshSeconds) return;
  // Carries the remainder over, so the average interval holds even though frames do not end
  // exactly on it.
  timer -= kRefreshSeconds;
  Refresh();
}

void UITopBar::Refresh() {
  const BigNumber& exp = userGameData->GetExp();
  GoldUpgradePoint& level = m_game->player->lvPoint;
  if (engine::ui::Image* fill = UpgradeSliderValue.Get())
    fill->SetFillAmount(level.GetPercent(exp));
  SetText(UpgradeSliderText.Get(),
          Localization::Instance().GetValue("Lv") + std::to_string(userGameData->Level));
  // The button shows exactly when the shop would sell the level-up.
  const bool can = m_game->Game().Shop().QuoteLevelUp().Affordable();
  if (UpgradeBtn) SetActive(&UpgradeBtn->node(), can);
  // The progress slider and the level-up button take turns: one is hidden whenever the other
  // shows.
  SetActive(UpgradeSlider.Get(), !can);
  SetText(GoldText.Get(), NumUtils::SimpleToNormalValue(userGameData->GetGold()));
  SetActive(UpgradeSliderExp.Get(), pAd && pAd->IsDoubleXPEnable());
  // The offer's remaining share is drawn only while it is really visible, including its parents.
  if (pAd && mAD && mAD->ActiveInHierarchy()) {
    if (engine::ui::Image* share = ADSlider.Get()) share->SetFillAmount(pAd->GetadAppTimer());
  }
}

void UITopBar::OnCurRightAdShow(bool show, AdScene scene) {
  if (ADSlider) SetActive(&ADSlider->node(), show);
  engine::Node* offer = mAD.Get();
  if (show) {
    // Remembered for OnAd, which has to play the ad for the scene on display.
    adScenes = static_cast<int>(scene);
    if (engine::ui::Image* icon = ADIcon.Get()) {
      icon->SetSprite(UIRes::LoadSpriteResources(SceneName(scene), true));
    }
    if (!offer) return;
    // A shrink from the previous offer may still be running; left alone, its completion would hide
    // the new one.
    engine::tween::Kill(*offer);
    SetActive(offer, true);
    offer->SetLocalScale(engine::Vector3::zero());
    engine::tween::Scale(*offer, 1.0f, kPopSeconds);
    return;
  }
  // An offer that is already hidden needs no second shrink.
  if (offer && offer->ActiveSelf()) ShrinkSideOffer();
}

void UITopBar::ShrinkSideOffer() {
  engine::Node* offer = mAD.Get();
  if (!offer) return;
  engine::tween::Kill(*offer);
  // Hidden only when the shrink ends, so that it can be seen. The reference is read again then, in
  // case the node has gone meanwhile.
  engine::tween::Scale(*offer, 0.0f, kPopSeconds).OnComplete([this] {
    SetActive(mAD.Get(), false);
  });
}

void UITopBar::OnAdBackTime(AdScene scene, float seconds) {
  // The side countdown belongs to the speed boost; double experience shows through its own slider
  // in Refresh.
  if (scene != AdScene::PopSpeedUp) return;
  // Zero or less means the boost has ended and takes the countdown away.
  if (seconds <= 0.0f) {
    SetActive(CountDownView.Get(), false);
    return;
  }
  SetActive(CountDownView.Get(), true);
  if (RightCountDownViewItem* item = CountDownViewItem.Get())
    item->SetTime(Utils::SecondToMin(seconds));
}

// The tip gives minutes with their fraction, so 90 seconds reads 1.5, while the time label uses
// the minute format of the countdown.
void UITopBar::D_OnShowAd(int seconds, int multiplier) {
  SetActive(mDoubleAD.Get(), true);
  SetText(mDoubleADTip.Get(),
          Localization::Instance().GetValue(
              "AD.Minutes", {fmt::format("{}", static_cast<float>(seconds) / 60.0f)}));
  SetText(mDoubleADMul.Get(), "x" + std::to_string(multiplier));
  SetText(mDoubleADTimeText.Get(), Utils::SecondToMin(static_cast<float>(seconds)));
  DoubleMove(true);
  // Without a running boost this call replaces the slide in that the line above may have begun, so
  // the panel heads back to its hidden place.
  if (!pAd || !pAd->ISDoubelEnable()) DoubleMove(false);
}

void UITopBar::D_BackTime(int seconds) {
  SetText(mDoubleADTimeText.Get(), Utils::SecondToMin(static_cast<float>(seconds)));
}

// Slides the countdown panel in or out. Either way the running slide is stopped first, so two
// movements do not pull at the same panel.
void UITopBar::DoubleMove(bool in) {
  engine::Node* panel = mDoubleADTimeTrans.Get();
  if (in) {
    // A countdown already on show stays put instead of jumping back to the hidden side and sliding
    // in again.
    if (mDoubleADTime && mDoubleADTime->ActiveSelf()) return;
    if (!panel) return;
    engine::tween::Kill(*panel);
    panel->SetLocalPosition({kCountdownHiddenX, 0.0f, 0.0f});
    engine::tween::LocalMoveX(*panel, kCountdownShownX, kSlideSeconds);
    return;
  }
  if (!panel) {
    // With no panel to move there is no completion to wait for, so the countdown is hidden at
    // once.
    SetActive(mDoubleADTime.Get(), false);
    return;
  }
  engine::tween::Kill(*panel);
  engine::tween::LocalMoveX(*panel, kCountdownHiddenX, kSlideSeconds).OnComplete([this] {
    SetActive(mDoubleADTime.Get(), false);
  });
}

void UITopBar::OnOrnament() {
  FeatureDoor::OpenWindow("DecorationView", engine::Value(CurrentPlaceId()));
}

void UITopBar::OnMap() { FeatureDoor::OpenWindow("MapView", engine::Value(CurrentPlaceId())); }

void UITopBar::OnUpgrade() {
  FeatureDoor::OpenWindow("UpgradeRoleView", engine::Value::Of(m_game));
}

void UITopBar::OnRotaryTable() {
  FeatureDoor::OpenWindow("RotaryTableView", engine::Value::Of(m_game));
}

void UITopBar::OnSetting() {
  ControllerManager::Instance().SendMessage("SettingCtr", "Show", {engine::Value("")});
}

void UITopBar::OnTask() { FeatureDoor::ShowController("TaskCtr", engine::Value{}); }

// The calendar whenever asked: to take today's reward, or to look at the days.
void UITopBar::OnSignIn() { FeatureDoor::SendMessage("SignInCtr", "ShowCalendar"); }

void UITopBar::OnAd() {
  // Copied at the tap, since a new offer can change adScenes while the ad plays; the reward must
  // match the ad that was chosen.
  const int scene = adScenes;
  AdManager::Instance().ShowRewardAd(scene, [this, scene] {
    if (pAd) pAd->RightAdEnable(static_cast<AdScene>(scene));
    ShrinkSideOffer();
  });
}

void UITopBar::OnDoubleAd() {
  AdManager::Instance().ShowRewardAd(static_cast<int>(AdScene::DoubleOutput), [this] {
    // Has to come before the countdown is activated, because DoubleMove(true) returns at once when
    // it is already active and the slide would be lost.
    DoubleMove(true);
    SetActive(mDoubleADTime.Get(), true);
    SetActive(mDoubleAD.Get(), false);
    // The boost starts in the ad's callback, not at the tap.
    if (pAd) pAd->DoubleAdEnable();
  });
}

void UITopBar::OnSkipMap() {
  if (m_receiver) m_receiver->ClickSkipMap();
  // Puts the hint away and records it even when there is no receiver to carry out the jump.
  SetSkipMap();
}

}  // namespace Orvane
