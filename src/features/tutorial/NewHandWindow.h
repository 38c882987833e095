#pragma once

#include "engine/core/Connection.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::particles {
class Trail;
}
namespace engine::ui {
class Button;
}

namespace Orvane {

class KTGameCtr;
class NewHandCtr;

// The tutorial's hints over the main page ("Maingame/Popup/NewHandWindow"): a tapping hand for
// the tap steps (with a full-screen catcher that lets taps through and takes the hint away
// after three of them), a finger swiping away from the port or back to it, and a pointer at
// the dock's upgrade button. It follows the tutorial's NewHand events.
class NewHandWindow : public engine::Component {
 public:
  static constexpr int kSkipClicks = 3;

  engine::ui::TrackedRef<engine::Node> Content;
  engine::ui::TrackedRef<engine::ui::Button> fullSkip;
  engine::ui::TrackedRef<engine::Node> ClickAddSpeed;
  engine::ui::TrackedRef<engine::Node> RightSlide;
  engine::ui::TrackedRef<engine::Node> RightFinger;
  engine::ui::TrackedRef<engine::Node> RightText;
  engine::ui::TrackedRef<engine::particles::Trail> Righttrail;
  engine::ui::TrackedRef<engine::Node> LeftSlide;
  engine::ui::TrackedRef<engine::Node> LeftFinger;
  engine::ui::TrackedRef<engine::Node> LeftText;
  engine::ui::TrackedRef<engine::particles::Trail> Lefttrail;
  engine::ui::TrackedRef<engine::Node> Dianji;
  int newHandID = 0;
  int ClickCount = 0;
  engine::Vector3 RightFingerS{200.0f, 200.0f, 0.0f};
  engine::Vector3 RightFingerE{-100.0f, -100.0f, 0.0f};
  engine::Vector3 RightTextS{200.0f, -20.0f, 0.0f};
  engine::Vector3 RightTextE{0.0f, -220.0f, 0.0f};

  void InIt(KTGameCtr& game);
  void AddListening();
  void RemoveListening();

  // The NewHand event: a step is shown or finished.
  void OnOpen(int step, bool show);

  void OnDestroy() override;

 private:
  void OnSkip();
  void SetDate(bool open);
  engine::Node* HintOf(int step) const;
  void StopTweens();
  // Loops the finger from `from` to `to` (its trail cleared at each start) and the text along.
  void Swipe(engine::Node& finger, engine::particles::Trail* trail, engine::Node* text,
             engine::Vector3 fingerFrom, engine::Vector3 fingerTo, engine::Vector3 textFrom,
             engine::Vector3 textTo);

  KTGameCtr* m_game = nullptr;
  NewHandCtr* m_tutorial = nullptr;
  engine::Connection m_event;
  engine::Connection m_skip;
};

}  // namespace Orvane
