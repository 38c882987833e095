/*
 * Flies a single icon from a button to a point in the scene. A DecorationEffectPlay event calls
 * Play, which resets the icon at the button and pops it up and back, after which Fly sends it
 * along an arc. Just before the end of the path the icon is hidden and DecorationStartCreatorModel
 * is raised for the same point. As there is only one icon, a new Play first kills the tweens still
 * running on it.
 */
#include "hud/windows/decoration/DecorationEffect.h"

#include <cmath>
#include <string>

#include "core/ui/UIUtils.h"
#include "economy/OVDecoration.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "hud/windows/dock/PlaceTitle.h"
#include "scene/SceneEvents.h"

namespace Orvane {

namespace {
constexpr float kPopScale = 1.7f;
constexpr float kPopSeconds = 0.15f;
constexpr float kStartDelay = 0.1f;
constexpr float kPoseSeconds = 2.0f;
constexpr float kPoseAt = 0.2f;
constexpr float kLandAt = 0.98f;
}  // namespace

DecorationEffect::Pose DecorationEffect::DecorationPos(DecorationType type) {
  switch (type) {
    case DecorationType::balloon:
      return {{0.9f, 0.9f, 0.9f}, {0, 0, 0}};
    case DecorationType::icecreamCar:
      return {{1.1f, 1.1f, 1.1f}, {0, 0, -15.0f}};
    case DecorationType::autoSaleBox:
      return {{0.5f, 0.6f, 0.5f}, {0, 0, 0}};
    case DecorationType::hotballoon:
      return {{1.4f, 1.4f, 1.4f}, {0, 0, 0}};
  }
  return {{1, 1, 1}, {0, 0, 0}};
}

// Distances of 300, 500, 700 and 900 give speeds of 400, 500, 600 and 750. Between 400 and 600 the
// speed equals the distance, so a straight flight would last one second.
float DecorationEffect::SpeedFor(float distance) {
  if (distance > 750.0f) return 750.0f;
  if (distance > 600.0f) return 600.0f;
  if (distance >= 400.0f) return distance;
  return 400.0f;
}

// The limits are strict: exactly 300 still gives 50 and exactly 500 gives 100. The sign is
// dropped, so left and right flights arc alike.
float DecorationEffect::ArcHeight(float sideways) {
  const float x = std::fabs(sideways);
  if (x > 500.0f) return 200.0f;
  if (x > 300.0f) return 100.0f;
  return 50.0f;
}

void DecorationEffect::InIt(KTGameCtr& /*game*/) {}

void DecorationEffect::AddListening() {
  // Disconnecting first keeps a repeated call from playing each event twice.
  RemoveListening();
  listening_ += ListenSceneEvent<EGameEvent::DecorationEffectPlay>(this, &DecorationEffect::Play);
}

void DecorationEffect::RemoveListening() { listening_.Disconnect(); }

bool DecorationEffect::Flying() const {
  const engine::Node* icon = MoveObj.Get();
  return icon && icon->ActiveSelf();
}

void DecorationEffect::Play(DecorationType type, engine::Node* button, engine::Node* point) {
  engine::Node* icon = MoveObj.Get();
  if (!icon || !button || !point) return;
  engine::tween::Kill(*icon);
  SetSprite(Icon.Get(), std::string(OVDecoration::TypeName(type)));
  icon->SetActive(true);
  icon->SetPosition(button->Position());
  icon->SetLocalScale(engine::Vector3::one());
  icon->SetLocalEulerAngles(engine::Vector3::zero());
  engine::tween::Scale(*icon, kPopScale, kPopSeconds)
      .OnComplete([this, icon, type, target = engine::ui::TrackedRef<engine::Node>(point)] {
        engine::tween::Scale(*icon, 1.0f, kPopSeconds).OnComplete([this, type, target] {
          if (engine::Node* p = target.Get()) Fly(type, p);
        });
      });
}

void DecorationEffect::Fly(DecorationType type, engine::Node* point) {
  engine::Node* icon = MoveObj.Get();
  if (!icon) return;
  const engine::Vector2 target = UIUtils::WorldToUIAnchPos(*point, node(), {0.0f, 0.0f});
  const engine::Vector3 from = icon->LocalPosition();
  const float x = target.x - from.x;
  const float distance = std::hypot(target.x - from.x, target.y - from.y);
  const float speed = SpeedFor(distance);
  const float hight = ArcHeight(x);

  engine::tween::PathOptions options;
  options.local = true;
  options.resolution = 10;
  const Pose pose = DecorationPos(type);
  // The two-second change of size and tilt can outlast the flight; the Kill at landing ends it
  // wherever it has got to.
  options.onPercent.emplace_back(kPoseAt, [icon, pose] {
    engine::tween::Scale(*icon, pose.scale, kPoseSeconds);
    engine::tween::LocalRotate(*icon, pose.rotation, kPoseSeconds);
  });
  options.onPercent.emplace_back(
      kLandAt, [icon, type, target = engine::ui::TrackedRef<engine::Node>(point)] {
        engine::tween::Kill(*icon);
        icon->SetActive(false);
        if (engine::Node* p = target.Get()) {
          RaiseSceneEvent<EGameEvent::DecorationStartCreatorModel>(type, p);
        }
      });
  // Flying from (0, 0) to (400, 300) covers 500 units at speed 500 with an arc of 100, so the
  // middle point is (100, 400). SetSpeedBased makes the number passed here a speed instead of a
  // duration.
  engine::tween::LocalPath(
      *icon, {from, {from.x + 0.25f * x, target.y + hight, 0.0f}, {target.x, target.y, 0.0f}},
      speed, std::move(options))
      .SetSpeedBased()
      .SetEase(engine::tween::Ease::Linear)
      .SetDelay(kStartDelay);
}

}  // namespace Orvane
