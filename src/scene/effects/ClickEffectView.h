#pragma once

#include "engine/core/Connection.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
namespace engine::animation {
class AnimationPlayer;
}

namespace Orvane {

class ParticlePlayControll;

// The feedback of a touch: a burst where the scene was tapped, and a ring where a button was
// pressed.
class ClickEffectView : public engine::Component {
 public:
  // The tap burst's size on the page.
  static constexpr float kSceneScale = 20.0f;
  static constexpr const char* kClickState = "Click";

  ParticlePlayControll* SceneEffect = nullptr;
  engine::Node* SceneClickEffect = nullptr;
  engine::Node* BtnUIClickEffect = nullptr;
  engine::animation::AnimationPlayer* BtnUIAnimator = nullptr;

  void AddListening();
  void RemoveListening();
  // A tap on the scene at a screen position (x, y, 0).
  void Play(engine::Vector3 p);
  // A button pressed at a world position.
  void BtnPlay(engine::Vector3 p);

  void OnDestroy() override { RemoveListening(); }

 private:
  engine::Connections listening_;
};

// The full-screen burst of coins when a big gold reward is paid.
class GoldBigEffectView : public engine::Component {
 public:
  static constexpr float kScale = 0.17f;
  ParticlePlayControll* goldEffect = nullptr;

  void AddListening();
  void RemoveListening() { listening_.Disconnect(); }
  void Play();
  void OnDestroy() override { RemoveListening(); }

 private:
  engine::Connection listening_;
};

// The full-screen burst of diamonds.
class DiamondBigEffectView : public engine::Component {
 public:
  ParticlePlayControll* DiamondEffect = nullptr;

  void AddListening();
  void RemoveListening() { listening_.Disconnect(); }
  void Play();
  void OnDestroy() override { RemoveListening(); }

 private:
  engine::Connection listening_;
};

}  // namespace Orvane
