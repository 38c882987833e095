#pragma once

#include <array>

#include "engine/core/Connection.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace Orvane {

class KTGameCtr;
class OVPark;

// The main page's touch surface over the scene (the event system's scene receiver: it gets
// what no HUD element takes). A drag pushes the camera rig along z; on release the rig snaps to
// the neighbouring place or springs back; a tap shows the tap effect and gives the simulation
// its short speed-up. The places lie one behind the other: view index 1 is the port, n ≥ 2
// the park DefaultParkID[n − 2] (or its building site).
class KTInputReceiver : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IPointerClickHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
 public:
  // World z of the rig for view index 0 to 6 (index 0 is never a view).
  static constexpr std::array<float, 7> Mul = {0.0f,    0.0f,    -173.0f, -323.0f,
                                               -482.8f, -627.6f, -775.4f};
  // The last view index that has a place: the port and four parks.
  static constexpr int kLastIndex = 5;
  // The view index, kept across page openings.
  static inline int index = 1;

  // Rig velocity per second of dragging.
  engine::Vector3 frameVect{0.0f, 0.0f, -100.0f};
  float camParentSpeed_0 = 25.0f;
  // Pixels of horizontal movement in the last frame above which a release is a flick (the
  // release's own frame, or the last drag event's when it came under 0.1 s before).
  int deltaX = 20;
  // Highest reachable view index (0 until set).
  int Max = 0;
  // Vertical travel in pixels that switches place on a slow release.
  int DisSlide = 0;

  // The view index changed (raised with the new index).
  engine::Delegate<void(int)> SwitchFactory;
  // The camera arrived at a new place.
  engine::Delegate<void(int)> FinishSwitchFactory;

  engine::ui::TrackedRef<engine::Camera> mcamera;
  engine::ui::TrackedRef<engine::Node> camParent;
  engine::Vector2 Begin{};
  engine::Vector3 camParent_0{};

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InIt(KTGameCtr& game);
  void SetDate();
  // The place id of the view index: the port or that park.
  static int GetCurFactoryIndex();
  // Goes to the place after the last open park, where an offered park's site stands.
  void ClickSkipMap();
  // How long a slow release springs back over `distance` units: 0.4 s below 20, 1.2 s above
  // 50, else 0.8 s.
  static float SpringBackSeconds(float distance);

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

  // The rig's running move, if any (tests follow it).
  const engine::tween::Tween& RigTween() const { return m_rigTween; }

 private:
  void lockNextPark();
  void CreatorNewPark(OVPark& park);
  void VisitPark(int i);
  void LocationFactory();
  // Whether the tutorial lets the camera move towards the port (vect −1) or away (+1).
  bool newHand(int vect) const;
  void KillRigTweens();
  // Moves the rig's z to the place `target` at `speed` units per second, then reports arrival.
  void SwitchTo(int target, float speed);
  void Unsubscribe();

  // The horizontal movement of the last drag event and when it came (real seconds): a mouse
  // button often goes up a frame or two after the last movement, which still ends a flick.
  float m_lastDragDx = 0.0f;
  double m_lastDragTime = -1.0;

  KTGameCtr* m_game = nullptr;
  engine::tween::Tween m_rigTween;
  engine::Connections m_parkNotifications;
};

}  // namespace Orvane
