/*
 * Bakes static scenery into single meshes and builds helper nodes, paths and animation clips.
 * Parts pass through Add or Beam into a mesh builder, with transform and colour already applied,
 * and Into turns the result into a renderer on a new child node. Meshes built under a key stay in
 * a map shared by all Merged objects, so parts must be added before Into is called.
 */
#include "content/harbour/Builder.h"

#include <cmath>
#include <map>

#include "content/showcase/scene/Palette.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/WaypointPath.h"
#include "engine/render/MeshRenderer.h"

namespace content::harbour {

using engine::Color;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

Matrix4x4 Trs(Vector3 position, Vector3 euler, Vector3 scale) {
  return Matrix4x4::TRS(position, Quaternion::Euler(euler), scale);
}

void Merged::Add(const std::shared_ptr<const engine::Mesh>& mesh, Color color, Vector3 position,
                 Vector3 scale, Vector3 euler) {
  builder_.Add(*mesh, Trs(position, euler, scale), color);
}

void Merged::Add(const Matrix4x4& parent, const std::shared_ptr<const engine::Mesh>& mesh,
                 Color color, Vector3 position, Vector3 scale, Vector3 euler) {
  builder_.Add(*mesh, parent * Trs(position, euler, scale), color);
}

// The box is centred halfway between the points and its z side is stretched to their distance.
// From {0,0,0} to {0,0,4} it sits at z = 2 with a z scale of 4.
void Merged::Beam(Vector3 a, Vector3 b, float thickness, Color color) {
  const Vector3 d = b - a;
  const float length = d.Magnitude();
  // Points that nearly coincide give no direction, and dividing by their length would spoil the
  // rotation, so no part is added.
  if (length < 1e-4f) return;
  const Quaternion q = Quaternion::LookRotation(d / length);
  builder_.Add(*engine::Mesh::Box(),
               Matrix4x4::TRS((a + b) * 0.5f, q, {thickness, thickness, length}), color);
}

void Shadows::Disc(Vector3 at, float diameter) {
  // White leaves the tint to the kShadow material. The lift of 0.02 keeps the disc from coinciding
  // with the ground.
  discs_.Add(engine::Mesh::Cylinder(), Color::white(), {at.x, at.y + 0.02f, at.z},
             {diameter, 0.005f, diameter});
}

engine::Node* Merged::Into(engine::Node& parent, const std::string& name,
                           const std::string& sharedKey) const {
  static std::map<std::string, std::shared_ptr<const engine::Mesh>> shared;
  engine::Node* n = parent.CreateChild(name);
  if (builder_.Empty()) return n;
  std::shared_ptr<const engine::Mesh> mesh;
  if (sharedKey.empty()) {
    mesh = builder_.Build(name);
  } else {
    // The key alone finds the mesh: the first caller's parts are built and later callers' parts
    // are ignored, so different shapes or colours need different keys.
    auto& slot = shared[sharedKey];
    if (!slot) slot = builder_.Build(sharedKey);
    mesh = slot;
  }
  n->AddComponent<engine::MeshRenderer>(mesh, SolidMaterial(material_));
  return n;
}

engine::Node* Empty(engine::Node& parent, const std::string& name, Vector3 position,
                    Vector3 euler) {
  engine::Node* n = parent.CreateChild(name);
  n->SetLocalPosition(position);
  n->SetLocalEulerAngles(euler);
  return n;
}

engine::Node* MakeWaypointPath(engine::Node& parent, const std::string& name,
                               const std::vector<Vector3>& points, int resolution) {
  engine::Node* n = parent.CreateChild(name);
  n->AddComponent<engine::paths::WaypointPath>(resolution);
  for (std::size_t i = 0; i < points.size(); ++i) Empty(*n, "Point" + std::to_string(i), points[i]);
  return n;
}

engine::Node* MakeBezierPath(engine::Node& parent, const std::string& name,
                             const std::vector<Vector3>& anchors) {
  engine::Node* n = parent.CreateChild(name);
  n->AddComponent<engine::paths::BezierPath>();
  // k numbers anchors and control points in one run: two anchors give P0 to P3, three give P0 to
  // P6, with anchors at multiples of three.
  int k = 0;
  for (std::size_t i = 0; i < anchors.size(); ++i) {
    Empty(*n, "P" + std::to_string(k++), anchors[i]);
    if (i + 1 == anchors.size()) break;
    const Vector3 d = anchors[i + 1] - anchors[i];
    Empty(*n, "P" + std::to_string(k++), anchors[i] + d / 3.0f);
    Empty(*n, "P" + std::to_string(k++), anchors[i] + d * (2.0f / 3.0f));
  }
  return n;
}

Keys& Keys::Rot(float t, Vector3 euler) {
  track.rotation.push_back({t, Quaternion::Euler(euler)});
  return *this;
}

std::shared_ptr<const engine::animation::AnimationClip> MakeClip(std::string name, float length,
                                                                 bool loop,
                                                                 std::vector<Keys> tracks) {
  auto clip = std::make_shared<engine::animation::AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  for (Keys& k : tracks) clip->tracks.push_back(std::move(k.track));
  return clip;
}

}  // namespace content::harbour
