/*
 * Generates triangle meshes in code and wraps them in immutable, shared Mesh objects with bounds
 * and a unique id. MeshBuilder gathers vertices and indices, and Build copies them into a Mesh,
 * whose constructor measures the box and sphere used for culling. Round primitives turn a profile
 * of heights and radii into stacked frustums through Lathe and AddFrustum, and OutwardTriangle
 * settles the winding. Each primitive is built on its first request and then kept in a
 * function-local static, so all callers share one mesh and id.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// The atomic counter keeps ids unique when meshes are created on several threads; it starts at 1,
// which leaves 0 unused.
std::uint64_t NextMeshId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}

constexpr int kRoundSegments = 12;

// One flat triangle whose normal points away from `inside`; degenerate triangles are dropped.
void OutwardTriangle(MeshBuilder& b, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 inside,
                     Color color) {
  const Vector3 n = Vector3::Cross(p1 - p0, p2 - p0);
  // The cross product's length is twice the area. Sphere poles and the cone tip collapse one
  // triangle of each side quad, and the small threshold also catches a radius that rounding leaves
  // just off zero.
  if (n.SqrMagnitude() < 1e-12f) return;
  const Vector3 centre = (p0 + p1 + p2) / 3.0f;
  // Swapping two corners reverses the winding, so AddFlatTriangle, which recomputes the normal
  // from the corner order, makes it point outwards.
  if (Vector3::Dot(n, centre - inside) < 0.0f) std::swap(p1, p2);
  b.AddFlatTriangle(p0, p1, p2, color);
}

struct ProfilePoint {
  float y;
  float r;
};

// A solid of revolution around the y axis through the profile points, bottom to top.
std::shared_ptr<const Mesh> Lathe(std::string name, const std::vector<ProfilePoint>& profile,
                                  int segments, bool capBottom, bool capTop) {
  MeshBuilder b;
  // Each neighbouring pair of points makes one band. Caps go only on the outer ends, since inner
  // ones would be hidden; fewer than two points give an empty mesh.
  for (std::size_t i = 0; i + 1 < profile.size(); ++i)
    b.AddFrustum(profile[i].y, profile[i].r, profile[i + 1].y, profile[i + 1].r, segments,
                 capBottom && i == 0, capTop && i + 2 == profile.size());
  return b.Build(std::move(name));
}

// Angles run from the bottom pole (0) to the top pole (180), and `steps` must be at least 1. With
// radius 0.5 around 0 and six steps, the second point is at 30 degrees: y = -0.433, r = 0.25.
std::vector<ProfilePoint> SphereProfile(float radius, float centreY, float fromDeg, float toDeg,
                                        int steps) {
  std::vector<ProfilePoint> out;
  for (int i = 0; i <= steps; ++i) {
    const float a =
        (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / static_cast<float>(steps)) *
        Mathf::Deg2Rad;
    out.push_back({centreY - std::cos(a) * radius, std::sin(a) * radius});
  }
  return out;
}

}  // namespace

Mesh::Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices)
    : name_(std::move(name)),
      id_(NextMeshId()),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)) {
  if (vertices_.empty()) return;
  // Seeding from a real vertex keeps the origin out of the bounds of a mesh that lies away from
  // it. An empty mesh has already returned with zero bounds and radius.
  min_ = max_ = vertices_.front().position;
  for (const auto& v : vertices_) {
    min_ = {std::min(min_.x, v.position.x), std::min(min_.y, v.position.y),
            std::min(min_.z, v.position.z)};
    max_ = {std::max(max_.x, v.position.x), std::max(max_.y, v.position.y),
            std::max(max_.z, v.position.z)};
  }
  // The radius needs a second pass because the centre is known only once the box is complete. For
  // the unit box it is the corner distance, about 0.866.
  const Vector3 c = BoundsCenter();
  for (const auto& v : vertices_) radius_ = std::max(radius_, Vector3::Distance(c, v.position));
}

std::shared_ptr<const Mesh> Mesh::Box() {
  static const std::shared_ptr<const Mesh> box = [] {
    MeshBuilder b;
    const float h = 0.5f;
    const Vector3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                          {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    // Corners need only go round each face's edge, in either direction, because OutwardTriangle
    // fixes the winding. Six faces give 12 triangles with 36 unshared vertices.
    const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7},
                             {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
    for (const auto& f : faces) {
      OutwardTriangle(b, p[f[0]], p[f[1]], p[f[2]], Vector3::zero(), Color::white());
      OutwardTriangle(b, p[f[0]], p[f[2]], p[f[3]], Vector3::zero(), Color::white());
    }
    return b.Build("Box");
  }();
  return box;
}

std::shared_ptr<const Mesh> Mesh::Sphere() {
  static const auto mesh =
      Lathe("Sphere", SphereProfile(0.5f, 0.0f, 0.0f, 180.0f, 6), kRoundSegments, false, false);
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cylinder() {
  static const auto mesh =
      Lathe("Cylinder", {{-1.0f, 0.5f}, {1.0f, 0.5f}}, kRoundSegments, true, true);
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Cone() {
  static const auto mesh =
      Lathe("Cone", {{-0.5f, 0.5f}, {0.5f, 0.0f}}, kRoundSegments, true, false);
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Capsule() {
  static const auto mesh = [] {
    // The lower half ends at y = -0.5 and the upper starts at y = 0.5, both with radius 0.5, so
    // the band Lathe puts between them is the straight middle part.
    auto profile = SphereProfile(0.5f, -0.5f, 0.0f, 90.0f, 3);
    const auto top = SphereProfile(0.5f, 0.5f, 90.0f, 180.0f, 3);
    profile.insert(profile.end(), top.begin(), top.end());
    return Lathe("Capsule", profile, kRoundSegments, false, false);
  }();
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Plane() {
  static const auto mesh = [] {
    MeshBuilder b;
    const float h = 5.0f;
    const Vector3 n = Vector3::up();
    const auto a = b.AddVertex({{-h, 0, -h}, n, {0, 0}, Color::white()});
    const auto c = b.AddVertex({{-h, 0, h}, n, {0, 1}, Color::white()});
    const auto d = b.AddVertex({{h, 0, h}, n, {1, 1}, Color::white()});
    const auto e = b.AddVertex({{h, 0, -h}, n, {1, 0}, Color::white()});
    // Wound by hand so that the cross product of the edges agrees with the stored normal; the four
    // corners can be shared because the face is flat.
    b.AddTriangle(a, c, d);
    b.AddTriangle(a, d, e);
    return b.Build("Plane");
  }();
  return mesh;
}

std::shared_ptr<const Mesh> Mesh::Quad() {
  static const auto mesh = [] {
    MeshBuilder b;
    const Vector3 n = Vector3::back();
    const auto a = b.AddVertex({{-0.5f, -0.5f, 0}, n, {0, 0}, Color::white()});
    const auto c = b.AddVertex({{-0.5f, 0.5f, 0}, n, {0, 1}, Color::white()});
    const auto d = b.AddVertex({{0.5f, 0.5f, 0}, n, {1, 1}, Color::white()});
    const auto e = b.AddVertex({{0.5f, -0.5f, 0}, n, {1, 0}, Color::white()});
    b.AddTriangle(a, c, d);
    b.AddTriangle(a, d, e);
    return b.Build("Quad");
  }();
  return mesh;
}

std::uint32_t MeshBuilder::AddVertex(const MeshVertex& v) {
  vertices_.push_back(v);
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

// Indices are stored unchecked, so they must come from vertices already added to this builder.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::AddFlatTriangle(Vector3 a, Vector3 b, Vector3 c, Color color) {
  // The corner order decides which side the normal faces. A triangle without area has no normal,
  // so callers must filter those out beforehand.
  const Vector3 n = Vector3::Cross(b - a, c - a).Normalized();
  const auto i = AddVertex({a, n, {0, 0}, color});
  const auto j = AddVertex({b, n, {0, 1}, color});
  const auto k = AddVertex({c, n, {1, 1}, color});
  AddTriangle(i, j, k);
}

void MeshBuilder::AddFlatQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color) {
  AddFlatTriangle(a, b, c, color);
  AddFlatTriangle(a, c, d, color);
}

void MeshBuilder::Add(const Mesh& mesh, const Matrix4x4& transform, Color tint) {
  // Taken before anything is appended, because the mesh's indices count from its own first vertex:
  // with 24 vertices already here, its index 2 becomes 26.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (MeshVertex v : mesh.Vertices()) {
    v.position = transform.MultiplyPoint3x4(v.position);
    // Renormalised because a scale in the transform would change the normal's length.
    v.normal = transform.MultiplyVector(v.normal).Normalized();
    v.color = v.color * tint;
    vertices_.push_back(v);
  }
  for (auto i : mesh.Indices()) indices_.push_back(base + i);
}

void MeshBuilder::AddFrustum(float y0, float r0, float y1, float r1, int segments, bool capBottom,
                             bool capTop, Color color) {
  // Fewer than three sides enclose no volume, and zero would divide by zero in `ring`.
  segments = std::max(segments, 3);
  // A point on the axis inside the convex band, from which OutwardTriangle tells the outer side of
  // the walls.
  const Vector3 axisMid{0.0f, (y0 + y1) * 0.5f, 0.0f};
  auto ring = [&](float y, float r, int i) {
    const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
    return Vector3{std::cos(a) * r, y, std::sin(a) * r};
  };
  for (int i = 0; i < segments; ++i) {
    const Vector3 a0 = ring(y0, r0, i), a1 = ring(y0, r0, i + 1);
    const Vector3 b0 = ring(y1, r1, i), b1 = ring(y1, r1, i + 1);
    OutwardTriangle(*this, a0, a1, b1, axisMid, color);
    OutwardTriangle(*this, a0, b1, b0, axisMid, color);
    // The reference point lies one unit inwards from the cap, so the bottom faces down and the top
    // faces up however flat the frustum is. A zero radius needs no cap.
    if (capBottom && r0 > 0.0f)
      OutwardTriangle(*this, {0, y0, 0}, a0, a1, {0, y0 + 1.0f, 0}, color);
    if (capTop && r1 > 0.0f) OutwardTriangle(*this, {0, y1, 0}, b0, b1, {0, y1 - 1.0f, 0}, color);
  }
}

// Copies the data, so the builder can go on growing afterwards; each call yields a separate mesh
// with a new id.
std::shared_ptr<const Mesh> MeshBuilder::Build(std::string name) const {
  return std::make_shared<const Mesh>(std::move(name), vertices_, indices_);
}

}  // namespace engine
