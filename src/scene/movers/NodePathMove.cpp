/*
 * Turns a node route or a point list into one linear path tween and keeps it in step with the
 * simulation. Both StartMove overloads end in CreatTween, which replaces the running tween. From
 * then on UpdateSpeed compares the tween's progress with the visitor's and pauses, resumes or
 * re-times it.
 */
#include "scene/movers/NodePathMove.h"

#include <utility>

#include "engine/paths/PathGraph.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/tween/PathTween.h"

namespace Orvane {

namespace {
// Curve samples per segment of a walk: corners round off without costing much.
constexpr int kResolution = 5;
}  // namespace

void NodePathMove::StartMove(int fromeNodeID, int toNodeID, float startPercent, float totalTime,
                             std::function<void()> onComplete) {
  std::vector<engine::Vector3> points;
  if (auto graph = engine::paths::PathGraph::Current()) {
    points = graph->FindPath(fromeNodeID, toNodeID).points;
  }
  // Without a way there the figure waits where it is until its next walk.
  if (points.empty()) points.push_back(node().Position());
  CreatTween(points, totalTime, startPercent, std::move(onComplete));
}

void NodePathMove::StartMove(const std::vector<engine::Vector3>& points, float startPercent,
                             float totalTime, std::function<void()> onComplete) {
  std::vector<engine::Vector3> way = points;
  if (way.empty()) way.push_back(node().Position());
  CreatTween(way, totalTime, startPercent, std::move(onComplete));
}

void NodePathMove::CreatTween(const std::vector<engine::Vector3>& points, float totalTime,
                              float startPercent, std::function<void()> onComplete) {
  // The old tween has to go first, or two would move the same node.
  Killtween();
  // Holds the tween's length in time, not a speed; UpdateSpeed scales against it.
  orginSpeed = totalTime;
  isPlaying = true;
  needpause = false;
  tweenPercent = 0.0f;
  node().SetPosition(points.front());
  engine::tween::PathOptions options;
  options.type = engine::tween::CurveType::CatmullRom;
  options.mode = engine::tween::PathMode::Full3D;
  options.resolution = kResolution;
  options.lookAlong = true;
  options.lockRotation = engine::tween::kLockX;
  tween =
      engine::tween::Path(node(), points, totalTime > 0.0f ? totalTime : 0.0f, std::move(options));
  tween.SetEase(engine::tween::Ease::Linear).SetTarget(*this);
  if (onComplete) tween.OnComplete(std::move(onComplete));
  if (startPercent > 0.0f) tween.Goto(startPercent, true);
}

bool NodePathMove::UpdateSpeed(float currentTotalTime, float curTime, float speedMul) {
  tweenPercent = tween.ElapsedPercentage();
  // A step of no length is already done (a visitor fresh off a boat has no times yet).
  const float target = currentTotalTime > 0.0f ? curTime / currentTotalTime : 1.0f;
  // At time 3 of 10 the target is 0.3, so a tween at 0.35 is ahead. The first tick ahead only arms
  // needpause; the next one ahead pauses.
  if (tweenPercent > target) {
    if (needpause) {
      needpause = false;
      tween.Pause();
      isPlaying = false;
    } else {
      needpause = true;
    }
  } else if (!isPlaying) {
    isPlaying = true;
    tween.Play();
  }
  if (currentTotalTime > 0.0f && speedMul > 0.0f) {
    // A tween made for 10 with a total of 8 at speed 2 must finish in 4, so it runs at scale 2.5.
    tween.SetTimeScale(orginSpeed / (currentTotalTime / speedMul));
  }
  return tween.IsPlaying() && isPlaying;
}

void NodePathMove::Pause() {
  needpause = false;
  tween.Pause();
  isPlaying = false;
}

void NodePathMove::Killtween() {
  tween.Kill();
  // An empty handle replaces the killed tween, so later calls do not reach the old one.
  tween = engine::tween::Tween();
}

}  // namespace Orvane
