/*
 * Moves a node along a Curve and can turn it to face the way ahead. Path and LocalPath both create
 * a PathCore, whose Begin builds the curve from the node's position at that moment. Each Render
 * then places the node, turns it if asked, and calls the waypoint and percent callbacks last, when
 * the pose is already up to date. FacingRotation works out the turn and keeps the locked angles.
 */
#include "engine/tween/PathTween.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Node.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

class PathCore : public TweenCore {
 public:
  PathCore(Node* node, std::vector<Vector3> points, float seconds, PathOptions options)
      : node_(node), points_(std::move(points)), options_(std::move(options)) {
    duration = seconds;
    // Runs parallel to onPercent, one flag per entry, so the two must keep the same size and
    // order.
    fired_.assign(options_.onPercent.size(), 0);
  }

 protected:
  void Begin() override {
    const Vector3 here = options_.local ? node_->LocalPosition() : node_->Position();
    std::vector<Vector3> all;
    all.reserve(points_.size() + 1);
    // With the node at the origin and points (1,0,0), (2,0,0) the curve gets three points, and
    // offset_ = 1 maps waypoint 0 to curve point 1. A node already within 1e-4 of the first point
    // adds none, which avoids a tiny first segment.
    if (points_.empty() || Vector3::Distance(here, points_.front()) > 1e-4f) {
      all.push_back(here);
      offset_ = 1;
    }
    all.insert(all.end(), points_.begin(), points_.end());
    curve_ = Curve(std::move(all), options_.type, options_.resolution);
  }
  float Distance() const override { return curve_.Length(); }

  void Render(float eased, int /*loopIndex*/) override {
    const Vector3 p = curve_.PointAt(eased);
    // Without a parent, local and world position are the same, so no conversion is needed.
    if (options_.local || !node_->Parent())
      node_->SetLocalPosition(p);
    else
      node_->SetLocalPosition(ParentInverse().MultiplyPoint3x4(p));
    if (options_.lookAlong) Face(eased, p);
    Notify(eased);
  }

 private:
  void Face(float eased, Vector3 p) {
    const float ahead = std::max(options_.lookAhead, 1e-4f);
    Vector3 dir = curve_.PointAt(std::min(eased + ahead, 1.0f)) - p;
    // At the end of the path the point ahead is p itself. With eased = 1 and a lookAhead of 0.01
    // the direction is then taken from the point at 0.99 to p.
    if (dir.SqrMagnitude() < 1e-10f) dir = p - curve_.PointAt(std::max(eased - ahead, 0.0f));
    // A path without length gives no direction, so the node keeps its rotation.
    if (dir.SqrMagnitude() < 1e-10f) return;
    const Quaternion current = options_.local ? node_->LocalRotation() : node_->Rotation();
    const Quaternion q = FacingRotation(dir, options_.mode, options_.lockRotation, current);
    if (options_.local)
      node_->SetLocalRotation(q);
    else
      node_->SetRotation(q);
  }

  // What Node::SetPosition would invert, kept while the parent does not move: the figures'
  // parents (the roads, the rides) mostly stand still.
  const Matrix4x4& ParentInverse() {
    const Node& above = *node_->Parent();
    const std::uint64_t version = above.TransformVersion();
    // The address and version alone could match a new node placed where the old parent was, so the
    // life token must still be valid too.
    if (&above != inverseOf_ || version != inverseVersion_ || inverseLife_.expired()) {
      inverse_ = above.LocalToWorld().Inverse();
      inverseOf_ = &above;
      inverseVersion_ = version;
      inverseLife_ = above.LifeToken();
    }
    return inverse_;
  }

  void Notify(float eased) {
    if (options_.onWaypoint) {
      int reached = -1;
      // Lengths never fall along the curve, so the loop leaves the highest index at or before
      // eased; the small margin absorbs rounding.
      for (std::size_t i = 0; i < points_.size(); ++i)
        if (curve_.FractionOfPoint(i + offset_) <= eased + 1e-5f) reached = static_cast<int>(i);
      if (reached != lastWaypoint_) {
        lastWaypoint_ = reached;
        if (reached >= 0) {
          auto fn = options_.onWaypoint;
          fn(reached);
        }
      }
    }
    for (std::size_t i = 0; i < fired_.size(); ++i) {
      if (fired_[i] || eased + 1e-6f < options_.onPercent[i].first) continue;
      // Marked before the call, so the entry is already spent while its callback runs.
      fired_[i] = 1;
      auto fn = options_.onPercent[i].second;
      if (fn) fn();
      // A callback may end the tween or its node, and the remaining entries must then not run.
      if (killed || !TargetAlive()) return;
    }
  }

  Node* node_;
  std::vector<Vector3> points_;
  PathOptions options_;
  Curve curve_;
  std::size_t offset_ = 0;
  int lastWaypoint_ = -1;
  std::vector<unsigned char> fired_;  // per onPercent entry: already called
  const Node* inverseOf_ = nullptr;
  std::uint64_t inverseVersion_ = 0;
  std::weak_ptr<const void> inverseLife_;
  Matrix4x4 inverse_;
};

Tween Make(Node& node, std::vector<Vector3> points, float duration, PathOptions options) {
  return TweenManager::Current()
      .Add(std::make_shared<PathCore>(&node, std::move(points), duration, std::move(options)))
      .SetTarget(node);
}

}  // namespace

Quaternion FacingRotation(Vector3 direction, PathMode mode, unsigned lockRotation,
                          Quaternion current) {
  Quaternion q;
  if (mode == PathMode::Sidescroller2D) {
    q = Quaternion::Euler(0.0f, 0.0f, std::atan2(direction.y, direction.x) * Mathf::Rad2Deg);
  } else {
    q = Quaternion::LookRotation(direction.Normalized(), Vector3::up());
  }
  // Returning early avoids a needless trip through Euler angles.
  if (lockRotation == kLockNone) return q;
  // Movers lock the pitch alone; neither the pitch of `q` nor the other two angles of `current`
  // are worked out then.
  if (!(lockRotation & (kLockY | kLockZ)))
    return Quaternion::Euler(q.EulerAnglesWithPitch(current.EulerAngleX()));
  // A lock of 5 (x and z) keeps those two angles from current and takes only y from the new
  // facing.
  Vector3 e = q.EulerAngles();
  const Vector3 keep = current.EulerAngles();
  if (lockRotation & kLockX) e.x = keep.x;
  if (lockRotation & kLockY) e.y = keep.y;
  if (lockRotation & kLockZ) e.z = keep.z;
  return Quaternion::Euler(e);
}

Tween Path(Node& node, std::vector<Vector3> points, float duration, PathOptions options) {
  return Make(node, std::move(points), duration, std::move(options));
}

Tween LocalPath(Node& node, std::vector<Vector3> points, float duration, PathOptions options) {
  // Overrides whatever the caller set, while Path leaves options.local as given.
  options.local = true;
  return Make(node, std::move(points), duration, std::move(options));
}

}  // namespace engine::tween
