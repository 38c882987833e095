#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
  Color color = Color::white();  // multiplied with the material colour
};

// An immutable triangle mesh. Meshes are shared (std::shared_ptr<const Mesh>); the id keys GPU
// caches and batches, so two meshes never share one even when their data are equal.
//
// Primitives use the sizes a game-engine user expects: Box 1 × 1 × 1, Sphere diameter 1,
// Cylinder and Capsule height 2 and diameter 1, Cone height 1 and base diameter 1, all centred
// on the origin; Plane 10 × 10 on the XZ plane facing +y; Quad 1 × 1 on the XY plane facing -z.
// Curved primitives have flat (per-face) normals for the faceted low-poly look.
class Mesh {
 public:
  Mesh(std::string name, std::vector<MeshVertex> vertices, std::vector<std::uint32_t> indices);

  const std::string& Name() const { return name_; }
  std::uint64_t Id() const { return id_; }
  const std::vector<MeshVertex>& Vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& Indices() const { return indices_; }
  std::size_t TriangleCount() const { return indices_.size() / 3; }
  Vector3 BoundsMin() const { return min_; }
  Vector3 BoundsMax() const { return max_; }
  Vector3 BoundsCenter() const { return (min_ + max_) * 0.5f; }
  // Radius of the sphere around BoundsCenter that holds every vertex.
  float BoundingRadius() const { return radius_; }

  static std::shared_ptr<const Mesh> Box();
  static std::shared_ptr<const Mesh> Sphere();
  static std::shared_ptr<const Mesh> Cylinder();
  static std::shared_ptr<const Mesh> Cone();
  static std::shared_ptr<const Mesh> Capsule();
  static std::shared_ptr<const Mesh> Plane();
  static std::shared_ptr<const Mesh> Quad();

 private:
  std::string name_;
  std::uint64_t id_;
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Vector3 min_{};
  Vector3 max_{};
  float radius_ = 0.0f;
};

// Builds custom meshes from code: raw triangles, or primitives placed by a transform and
// tinted by a vertex colour, merged into one mesh (one draw per material for a whole model).
class MeshBuilder {
 public:
  // Adds a vertex and returns its index.
  std::uint32_t AddVertex(const MeshVertex& v);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
  // A flat-shaded triangle with its own three vertices.
  void AddFlatTriangle(Vector3 a, Vector3 b, Vector3 c, Color color = Color::white());
  // A flat quad a-b-c-d (in order around its edge).
  void AddFlatQuad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color color = Color::white());
  // Appends `mesh` moved by `transform`, its vertex colours multiplied by `tint`.
  void Add(const Mesh& mesh, const Matrix4x4& transform, Color tint = Color::white());
  // A ring of `segments` points of radius r at height y, for lathe-like shapes.
  void AddFrustum(float y0, float r0, float y1, float r1, int segments, bool capBottom, bool capTop,
                  Color color = Color::white());
  bool Empty() const { return indices_.empty(); }
  std::shared_ptr<const Mesh> Build(std::string name) const;

 private:
  std::vector<MeshVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine
