/*
 * Turns tutorial events into visible hints. OnOpen stores the step, and SetDate uses it to pick
 * the hint node, toggle it and start or stop the looping swipe. Since SetDate depends on
 * newHandID, the id has to be set before showing and cleared only after hiding.
 */
#include "features/tutorial/NewHandWindow.h"

#include "core/EventCenter.h"
#include "engine/particles/Trail.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "features/tutorial/NewHandCtr.h"
#include "game/KTGameCtr.h"

namespace Orvane {

namespace {

constexpr float kSwipeSeconds = 1.0f;

void Show(engine::Node* node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

void NewHandWindow::InIt(KTGameCtr& game) {
  m_game = &game;
  m_tutorial = NewHandCtr::Of(game);
}

void NewHandWindow::AddListening() {
  // Repeated calls keep the one listener, so an event is not handled twice.
  if (m_event.Connected()) return;
  m_event = EventCenter::AddListener<int, bool>(
      EGameEvent::NewHand, [this](const int& step, const bool& show) { OnOpen(step, show); });
}

void NewHandWindow::RemoveListening() { m_event.Disconnect(); }

void NewHandWindow::OnDestroy() {
  StopTweens();
  RemoveListening();
}

void NewHandWindow::OnOpen(int step, bool show) {
  if (show) {
    ClickCount = 0;
    newHandID = step;
    Show(Content.Get(), true);
    if (engine::ui::Button* skip = fullSkip.Get()) {
      // The tap catcher is active only for steps 1 and 3, the two that share the ClickAddSpeed
      // hint.
      skip->node().SetActive(step == 1 || step == 3);
      m_skip = skip->onClick.Add([this] { OnSkip(); });
    }
    SetDate(true);
    return;
  }
  // The end of a step that is not the one on display leaves the current hint alone.
  if (step != newHandID) return;
  Show(Content.Get(), false);
  if (fullSkip) fullSkip->node().SetActive(false);
  SetDate(false);
  // Cleared last, because SetDate(false) still needs the id to find the node to hide.
  newHandID = 0;
}

void NewHandWindow::OnSkip() {
  // Taps one and two only count; the third hides the hint. The step is not finished by this and
  // newHandID stays, so its later finish event still matches.
  if (++ClickCount < kSkipClicks) return;
  if (fullSkip) fullSkip->node().SetActive(false);
  ClickCount = 0;
  SetDate(false);
}

engine::Node* NewHandWindow::HintOf(int step) const {
  switch (step) {
    case 1:
    case 3:
      return ClickAddSpeed.Get();
    case 2:
      return RightSlide.Get();
    case 4:
      return LeftSlide.Get();
    case 5:
      return Dianji.Get();
    default:
      return nullptr;
  }
}

void NewHandWindow::StopTweens() {
  for (engine::Node* n : {RightFinger.Get(), RightText.Get(), LeftFinger.Get(), LeftText.Get()})
    if (n) engine::tween::Kill(*n);
}

void NewHandWindow::Swipe(engine::Node& finger, engine::particles::Trail* trail, engine::Node* text,
                          engine::Vector3 fingerFrom, engine::Vector3 fingerTo,
                          engine::Vector3 textFrom, engine::Vector3 textTo) {
  finger.SetLocalPosition(fingerFrom);
  // Cleared after the jump to the start, so the jump itself draws no streak.
  if (trail) trail->Clear();
  // The loop callback can outlive the trail, so it holds a tracked reference and checks it on
  // every pass.
  engine::ui::TrackedRef<engine::particles::Trail> trailRef(trail);
  engine::tween::LocalMove(finger, fingerTo, kSwipeSeconds)
      .SetLoops(-1, engine::tween::LoopType::Restart)
      .OnStepComplete([trailRef] {
        if (engine::particles::Trail* t = trailRef.Get()) {
          t->Clear();
          t->emitting = true;
        }
      });
  if (text) {
    text->SetLocalPosition(textFrom);
    engine::tween::LocalMove(*text, textTo, kSwipeSeconds)
        .SetLoops(-1, engine::tween::LoopType::Restart);
  }
}

void NewHandWindow::SetDate(bool open) {
  engine::Node* hint = HintOf(newHandID);
  if (hint) hint->SetActive(open);
  // Both showing and hiding stop the endless tweens first, so a repeated show does not stack a
  // second loop on the same nodes.
  StopTweens();
  if (!open) return;
  if (hint && hint == RightSlide.Get() && RightFinger) {
    Swipe(*RightFinger.Get(), Righttrail.Get(), RightText.Get(), RightFingerS, RightFingerE,
          RightTextS, RightTextE);
  } else if (hint && hint == LeftSlide.Get() && LeftFinger) {
    // The left swipe reuses the right one's points in reverse: the finger goes from (-100, -100)
    // to (200, 200).
    Swipe(*LeftFinger.Get(), Lefttrail.Get(), LeftText.Get(), RightFingerE, RightFingerS,
          RightTextE, RightTextS);
  }
}

}  // namespace Orvane
