/*
 * Turns pointer events into moves of the camera's parent node along z and into changes of the
 * shared view index. A drag shifts the rig directly; its release picks a neighbouring index or
 * returns the rig to the current place. SwitchTo announces the new index through SwitchFactory,
 * starts the move and raises FinishSwitchFactory on arrival, while VisitPark jumps there at once
 * and raises SwitchFactory alone. InIt must come before SetDate, which sets the reachable limit
 * Max, and newHand gates drags while the tutorial runs.
 */
#include "hud/page/KTInputReceiver.h"

#include <algorithm>
#include <cmath>

#include "config/OVGameConfig.h"
#include "core/ControllerManager.h"
#include "core/EventCenter.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "features/tutorial/NewHandCtr.h"
#include "game/KTGameCtr.h"

namespace Orvane {

namespace {

constexpr float kSlowSwitchSpeed = 90.0f;
constexpr float kMinDragPixels = 2.0f;
// How long after its last movement a release still counts that movement.
constexpr double kFlickHoldSeconds = 0.1;

// Brings an index into 1 to 5: 0 becomes the port and 7 becomes the last park.
int ClampIndex(int i) { return std::clamp(i, 1, KTInputReceiver::kLastIndex); }

}  // namespace

// A fifth of the screen height, so 384 pixels on a screen 1920 high.
void KTInputReceiver::Awake() { DisSlide = engine::input::Screen::Height() / 5; }

void KTInputReceiver::OnEnable() {
  if (auto* events = engine::ui::EventSystem::Current()) events->SetSceneReceiver(&node());
}

void KTInputReceiver::OnDisable() {
  auto* events = engine::ui::EventSystem::Current();
  // Another surface may have registered in the meantime; its registration is left alone.
  if (events && events->SceneReceiver() == &node()) events->SetSceneReceiver(nullptr);
}

// The completion callback of a running move holds this component, so the move must not outlive it.
void KTInputReceiver::OnDestroy() { KillRigTweens(); }

void KTInputReceiver::InIt(KTGameCtr& game) {
  m_game = &game;
  mcamera = engine::Camera::Main();
  camParent = mcamera ? mcamera->node().Parent() : nullptr;
  // Dropping the old subscriptions first keeps a second InIt from handling each park event twice.
  m_parkNotifications.Disconnect();
  m_parkNotifications +=
      game.factoryManager->lockNextPark.Add(this, &KTInputReceiver::lockNextPark);
  m_parkNotifications += game.factoryManager->VisitPark.Add(this, &KTInputReceiver::VisitPark);
  m_parkNotifications +=
      game.factoryManager->CreatorNewPark.Add(this, &KTInputReceiver::CreatorNewPark);
}

void KTInputReceiver::SetDate() {
  if (!m_game) return;
  // Filled in only while still 0; later changes come through lockNextPark.
  if (Max == 0) Max = std::min(m_game->factoryManager->GetCurParkCounter(), kLastIndex);
  const NewHandCtr* tutorial = NewHandCtr::Of(*m_game);
  // With the tutorial complete or absent the page starts at the first park, whatever index was
  // kept. During the tutorial the kept index and the rig stay as they are.
  if (!tutorial || tutorial->Model().IsNewHandCoomplete()) VisitPark(2);
}

int KTInputReceiver::GetCurFactoryIndex() {
  const int i = ClampIndex(index);
  if (i == 1) return OVGameConfig::DefaultPortID;
  return OVGameConfig::DefaultParkID[static_cast<std::size_t>(i - 2)];
}

void KTInputReceiver::lockNextPark() {
  Max = std::min(m_game->factoryManager->GetCurParkCounter(), kLastIndex);
}

// The index has not changed; raising it again lets listeners such as KTPage recheck whether the
// current place is still a building site.
void KTInputReceiver::CreatorNewPark(OVPark& /*park*/) { SwitchFactory.Invoke(index); }

void KTInputReceiver::VisitPark(int i) {
  index = ClampIndex(i);
  LocationFactory();
}

void KTInputReceiver::LocationFactory() {
  // A move still running would overwrite the position set below.
  KillRigTweens();
  if (engine::Node* rig = camParent.Get()) {
    const engine::Vector3 p = rig->Position();
    rig->SetPosition({p.x, p.y, Mul[static_cast<std::size_t>(index)]});
  }
  SwitchFactory.Invoke(index);
}

void KTInputReceiver::ClickSkipMap() {
  // The site after the last open park; never past the last place nor past what is reachable.
  const int site = m_game->factoryManager->Record().ParkCounter + 2;
  // With two open parks the site is place 4: Max 4 leads there, Max 3 stops at 3, and Max still 0
  // gives the port.
  index = ClampIndex(std::min(site, std::max(Max, 1)));
  SwitchTo(index, kSlowSwitchSpeed);
}

void KTInputReceiver::KillRigTweens() {
  if (engine::Node* rig = camParent.Get()) engine::tween::Kill(*rig);
  m_rigTween = {};
}

// Listeners hear of the new place before the rig moves. From the port to place 2 at 90 units per
// second the trip takes 173 / 90, about 1.9 s.
void KTInputReceiver::SwitchTo(int target, float speed) {
  SwitchFactory.Invoke(target);
  engine::Node* rig = camParent.Get();
  if (!rig) {
    // Without a rig the arrival is reported at once, so listeners still get both events.
    FinishSwitchFactory.Invoke(target);
    return;
  }
  KillRigTweens();
  // The callback captures the target by value because index may change again before the arrival.
  m_rigTween = engine::tween::MoveZ(*rig, Mul[static_cast<std::size_t>(target)], speed)
                   .SetSpeedBased()
                   .SetEase(engine::tween::Ease::Linear)
                   .SetUpdate(engine::tween::UpdateType::Late, true)
                   .OnComplete([this, target] { FinishSwitchFactory.Invoke(target); });
}

float KTInputReceiver::SpringBackSeconds(float distance) {
  if (distance < 20.0f) return 0.4f;
  return distance > 50.0f ? 1.2f : 0.8f;
}

// Until the tutorial is complete only two cases open: leaving the port (index 1, vect 1) while
// step 1 is reported and step 2 is not, and the other combinations while step 3 is reported and
// step 4 is not.
bool KTInputReceiver::newHand(int vect) const {
  const NewHandCtr* tutorial = m_game ? NewHandCtr::Of(*m_game) : nullptr;
  if (!tutorial) return true;
  const NewHandModel& model = tutorial->Model();
  if (model.IsNewHandCoomplete()) return true;
  if (index < vect + 1) return model.IsCurIDNewHand(1) && !model.IsCurIDNewHand(2);
  return model.IsCurIDNewHand(3) && !model.IsCurIDNewHand(4);
}

void KTInputReceiver::OnPointerDown(engine::ui::PointerEventData& data) {
  EventCenter::Broadcast<engine::ui::PointerEventData>(EGameEvent::Kt_ClickScreen, data);
}

void KTInputReceiver::OnPointerUp(engine::ui::PointerEventData& /*data*/) {}

void KTInputReceiver::OnPointerClick(engine::ui::PointerEventData& data) {
  EventCenter::Broadcast<engine::Vector3>(EGameEvent::ClickEffectPlay,
                                          engine::Vector3{data.position.x, data.position.y, 0.0f});
  ControllerManager::Instance().SendMessage("KTGameCtr", "ClickScreen");
}

void KTInputReceiver::OnBeginDrag(engine::ui::PointerEventData& data) {
  Begin = data.position;
  if (engine::Node* rig = camParent.Get()) {
    const engine::Vector3 p = rig->Position();
    // The place's own z is stored, not the rig's present one, so a drag begun in mid-move still
    // returns to a place.
    camParent_0 = {p.x, p.y, Mul[static_cast<std::size_t>(ClampIndex(index))]};
  }
}

void KTInputReceiver::OnDrag(engine::ui::PointerEventData& data) {
  const float dx = data.delta.x;
  m_lastDragDx = dx;
  m_lastDragTime = engine::Time::UnscaledNow();
  if (!newHand(dx > 0.0f ? -1 : 1)) return;
  // Even a drag too small to shift the rig stops a running move.
  KillRigTweens();
  if (std::fabs(dx) < kMinDragPixels) return;
  engine::Node* rig = camParent.Get();
  if (!rig || Max < 1) return;
  const float frame = engine::Time::DeltaTime();
  // Only the sign of dx counts here; the distance follows the frame time. With the default
  // frameVect, a leftward drag over a 0.02 s frame changes z by −100 × 0.02 = −2, away from the
  // port.
  const float step = dx > 0.0f ? -frame : frame;
  const float port = Mul[1];
  const float last = Mul[static_cast<std::size_t>(std::min(Max, kLastIndex))];
  engine::Vector3 p = rig->Position();
  // The exact comparisons below work because the clamp and LocationFactory put z at the very
  // values in Mul. With Max 1 both ends are 0, and the clamp keeps the rig at the port.
  const bool between = p.z > last && p.z < port;
  const bool atPortLeaving = p.z == port && dx < 0.0f;
  const bool atLastReturning = p.z == last && dx > 0.0f;
  if (!between && !atPortLeaving && !atLastReturning) return;
  p = p + frameVect * step;
  // Held between the port and the last reachable place, so a fast drag cannot overshoot the
  // end and leave the rig where no move applies.
  p.z = std::clamp(p.z, last, port);
  rig->SetPosition(p);
}

void KTInputReceiver::OnEndDrag(engine::ui::PointerEventData& data) {
  const engine::Vector2 d = data.position - Begin;
  if (!newHand(d.x > 0.0f ? -1 : 1)) return;
  engine::Node* rig = camParent.Get();
  float dx = data.delta.x;
  // The release event may carry no movement of its own: a last drag of −30 pixels 0.05 s earlier
  // still counts as a flick.
  if (dx == 0.0f && engine::Time::UnscaledNow() - m_lastDragTime <= kFlickHoldSeconds) {
    dx = m_lastDragDx;
  }
  if (std::fabs(dx) > static_cast<float>(deltaX)) {
    // The factor is held within 8 to 12: at the default base speed, 40 pixels give 8 × 25 = 200
    // units per second, 100 give 250 and 150 give 300.
    const float speed = std::clamp(std::fabs(dx) / 10.0f, 8.0f, 12.0f) * camParentSpeed_0;
    if (dx >= 0.0f && index >= 2) {
      index -= 1;
      SwitchTo(index, speed);
    } else if (dx < 0.0f && index < Max) {
      index += 1;
      SwitchTo(index, speed);
    } else if (rig) {
      // At either end of the reachable row a flick has no neighbour to go to, so the rig returns
      // to the stored place.
      KillRigTweens();
      m_rigTween = engine::tween::MoveZ(*rig, camParent_0.z, camParentSpeed_0 * 5.0f)
                       .SetSpeedBased()
                       .SetEase(engine::tween::Ease::Linear)
                       .SetUpdate(engine::tween::UpdateType::Late, true);
    }
    return;
  }
  // On a slow release only vertical travel beyond DisSlide switches place: positive y goes one
  // towards the port, negative y one away from it.
  if (d.y > static_cast<float>(DisSlide) && index > 1) {
    index -= 1;
    SwitchTo(index, kSlowSwitchSpeed);
  } else if (d.y < -static_cast<float>(DisSlide) && index < Max) {
    index += 1;
    SwitchTo(index, kSlowSwitchSpeed);
  } else if (rig) {
    const float distance = std::fabs(rig->Position().z - camParent_0.z);
    KillRigTweens();
    // Without SetSpeedBased the last argument is a duration: 60 units back take 1.2 s.
    m_rigTween = engine::tween::MoveZ(*rig, camParent_0.z, SpringBackSeconds(distance))
                     .SetEase(engine::tween::Ease::InSine)
                     .SetUpdate(engine::tween::UpdateType::Late, true);
  }
}

}  // namespace Orvane
