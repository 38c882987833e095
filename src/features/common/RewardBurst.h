#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Node;
}

namespace Orvane {

// A short burst of reward icons flying out of a point and fading, drawn with the UI so it
// shows above the window that paid the reward, with the sparkles of a particle emitter on the
// same node if it has one. Play() starts it where its node stands; it plays for `seconds` and
// is then done (IsPlaying false), ready to be played again.
class RewardBurst : public engine::Component {
 public:
  // The sprite of the flying icons ("Coin", "tongyong/diamond" …) and how many fly.
  std::string sprite = "Coin";
  int count = 8;
  float radius = 190.0f;
  float seconds = 0.8f;
  float iconSize = 72.0f;

  void Play();
  bool IsPlaying() const { return playing_; }

  void Update() override;

 private:
  void Build();

  std::vector<engine::Node*> icons_;
  float left_ = 0.0f;
  bool playing_ = false;
};

}  // namespace Orvane
