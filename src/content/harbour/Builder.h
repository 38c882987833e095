#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Node.h"

namespace content::harbour {

// Static scenery gathered into one mesh: every part is a primitive moved, scaled, turned and
// tinted into the mesh, which draws in one call with the shared white material.
class Merged {
 public:
  // `material` is multiplied with every part's colour (a translucent one for shadows).
  explicit Merged(engine::Color material = engine::Color::white()) : material_(material) {}

  void Add(const std::shared_ptr<const engine::Mesh>& mesh, engine::Color color,
           engine::Vector3 position, engine::Vector3 scale,
           engine::Vector3 euler = engine::Vector3::zero());
  // The same part placed by a parent transform first.
  void Add(const engine::Matrix4x4& parent, const std::shared_ptr<const engine::Mesh>& mesh,
           engine::Color color, engine::Vector3 position, engine::Vector3 scale,
           engine::Vector3 euler = engine::Vector3::zero());
  // A box from `a` to `b` (any two opposite corners), turned about y by `yaw`.
  void Beam(engine::Vector3 a, engine::Vector3 b, float thickness, engine::Color color);
  bool Empty() const { return builder_.Empty(); }
  // Adds the mesh as a renderer on a new child `name` of `parent`. Models that are made many
  // times (pooled boats and figures, a ride's cars, the piers) pass a key naming their shape,
  // so that every copy shares one mesh and all of them draw in one instanced batch.
  engine::Node* Into(engine::Node& parent, const std::string& name,
                     const std::string& sharedKey = {}) const;

 private:
  engine::Color material_;
  engine::MeshBuilder builder_;
};

// The colour of the soft round shadows under models.
inline constexpr engine::Color kShadow{0.05f, 0.12f, 0.1f, 0.2f};
// Soft shadows of a group of models, merged into one translucent mesh.
class Shadows {
 public:
  void Disc(engine::Vector3 at, float diameter);
  engine::Node* Into(engine::Node& parent, const std::string& name,
                     const std::string& sharedKey = {}) const {
    return discs_.Into(parent, name, sharedKey);
  }

 private:
  Merged discs_{kShadow};
};

engine::Matrix4x4 Trs(engine::Vector3 position, engine::Vector3 euler, engine::Vector3 scale);

// A child node placed by position and Euler angles.
engine::Node* Empty(engine::Node& parent, const std::string& name, engine::Vector3 position,
                    engine::Vector3 euler = engine::Vector3::zero());

// A waypoint path under `parent` through `points` (its node's children are the waypoints).
engine::Node* MakeWaypointPath(engine::Node& parent, const std::string& name,
                               const std::vector<engine::Vector3>& points, int resolution = 10);
// A Bezier path through anchors with the control points one third along each segment, so the
// curve passes every anchor and bends gently.
engine::Node* MakeBezierPath(engine::Node& parent, const std::string& name,
                             const std::vector<engine::Vector3>& anchors);

// Keys for animation clips.
struct Keys {
  engine::animation::TransformTrack track;
  explicit Keys(std::string path) { track.path = std::move(path); }
  Keys& Pos(float t, engine::Vector3 p) {
    track.position.push_back({t, p});
    return *this;
  }
  Keys& Rot(float t, engine::Vector3 euler);
  Keys& Scale(float t, engine::Vector3 s) {
    track.scale.push_back({t, s});
    return *this;
  }
};

std::shared_ptr<const engine::animation::AnimationClip> MakeClip(std::string name, float length,
                                                                 bool loop,
                                                                 std::vector<Keys> tracks);

}  // namespace content::harbour
