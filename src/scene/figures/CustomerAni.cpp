#include "scene/figures/CustomerAni.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Node.h"
#include "scene/effects/ParticleControll.h"

namespace Orvane {

namespace {
// Only the walk moves; the other poses hold, so their players rest (a full harbour has
// hundreds of figures standing or seated).
constexpr const char* kWalk = "walk";
}  // namespace

const std::map<std::string, std::string>& CustomerAni::animMap() {
  static const std::map<std::string, std::string> map = {
      {"101001", "car"}, {"101002", "horse"}, {"101003", "wheel"}, {"101004", "coaster"}};
  return map;
}

const std::string& CustomerAni::RideClip(const std::string& sceneID) {
  static const std::string fallback = "car";
  const auto& map = animMap();
  auto it = map.find(sceneID);
  return it == map.end() ? fallback : it->second;
}

void CustomerAni::SetWalk() {
  if (speedUpEffect) speedUpEffect->node().SetActive(true);
  SetAni(kWalk);
  walking = true;
}

void CustomerAni::SetIlde() {
  StopSpeedUp(true);
  SetAni("idle");
}

void CustomerAni::SetFlyCar(const std::string& sceneID) {
  StopSpeedUp(true);
  SetAni(RideClip(sceneID));
}

void CustomerAni::SetAni(const std::string& trigger) {
  if (!animator) {
    animator = node().GetComponentInChildren<engine::animation::AnimationPlayer>(true);
    // Nothing reads a visitor's limbs but the picture: while nothing is drawn their pose may
    // wait for the next picture.
    if (animator) animator->SetPoseOnlyShown(true);
  }
  if (animator) {
    // Play sets the pose at once, so a still pose needs no enabled player.
    animator->Play(trigger);
    animator->SetEnabled(trigger == kWalk);
  }
  walking = false;
}

void CustomerAni::UpdateState(bool speedUp) {
  if (speedUp && walking) {
    if (!isPlaying && speedUpEffect) {
      speedUpEffect->Play(true);
      isPlaying = true;
    }
  } else if (isPlaying) {
    StopSpeedUp(false);
  }
}

void CustomerAni::StopSpeedUp(bool hide) {
  if (speedUpEffect) {
    speedUpEffect->Stop();
    if (hide) speedUpEffect->node().SetActive(false);
  }
  isPlaying = false;
}

void CustomerAni::Reset() {
  walking = false;
  StopSpeedUp(false);
}

}  // namespace Orvane
