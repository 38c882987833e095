#pragma once

#include "data/BigNumber.h"
#include "engine/core/Connection.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Orvane {

class KTGameCtr;
class OVAd;

// The reward prop that drifts down the screen while the advertisement boosts offer it: tapped,
// it plays a rewarded advertisement and then pays its gold, with the big gold burst. It leaves
// by itself after the seconds it was raised with.
class FlutterPropEffect : public engine::Component {
 public:
  // The advertisement placement of the prop's reward.
  static constexpr int kAdPlacement = 11;

  engine::Node* obj = nullptr;
  engine::ui::Button* btn = nullptr;
  engine::ui::Text* GoldText = nullptr;
  engine::ui::Text* FlutterGoldText = nullptr;
  engine::Vector3 pos;
  KTGameCtr* gameCtr = nullptr;
  OVAd* ad = nullptr;
  int Existtime = 0;
  // The player's level the reward is read for, -1 until the prop shows.
  int UserLv = -1;
  float timer = 0.0f;

  void InIt(KTGameCtr& ctr);
  void AddListening();
  void RemoveListening();
  void Play(int time);
  // The reward of this showing: the level's gold reward times the prop's current factor.
  BigNumber big();
  void Close();
  bool Showing() const;

  void Update() override;
  void OnDestroy() override;

 private:
  void Tap();
  void Rewarded();

  engine::Connection listening_;
  engine::Connection tap_;
  engine::tween::Tween drift_;
};

}  // namespace Orvane
