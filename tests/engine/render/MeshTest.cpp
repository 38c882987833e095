/*
 * Checks the built-in primitive meshes and the builder that assembles new ones. A parameterised
 * test calls each factory and compares its bounds, index ranges and normals with a table of
 * expected sizes. The remaining tests cover sharing of primitives, distinct ids, merging under a
 * transform and tint, and dropping triangles without area.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Mesh.h"
#include "support/Expect.h"

namespace {

using engine::Mesh;
using engine::Vector3;

struct PrimitiveCase {
  std::string name;
  std::function<std::shared_ptr<const Mesh>()> make;
  Vector3 size;  // extent of the bounds
  bool closed;   // a solid whose normals all point away from its centre
};

class PrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, HasTheExpectedSizeAndOutwardNormals) {
  const auto& c = GetParam();
  const auto mesh = c.make();
  ASSERT_GT(mesh->TriangleCount(), 0u);
  EXPECT_EQ(mesh->Indices().size() % 3, 0u);
  const Vector3 extent = mesh->BoundsMax() - mesh->BoundsMin();
  testing_support::ExpectNear(extent, c.size, 1e-4f);
  EXPECT_NEAR(mesh->BoundsCenter().y, 0.0f, 1e-4f);
  // This stops the test at the first index out of range, because the loop below uses the indices
  // to read vertices without a bounds check.
  for (auto i : mesh->Indices()) ASSERT_LT(i, mesh->Vertices().size());
  // A flat mesh has no inside, and its triangles' centroids lie in the plane of its centre, so the
  // outward test below would give zero for it.
  if (!c.closed) return;
  const auto& v = mesh->Vertices();
  for (std::size_t t = 0; t < mesh->Indices().size(); t += 3) {
    const Vector3 centroid = (v[mesh->Indices()[t]].position + v[mesh->Indices()[t + 1]].position +
                              v[mesh->Indices()[t + 2]].position) /
                             3.0f;
    // The first corner's normal stands for the triangle. A positive dot product with the line from
    // the mesh centre to the centroid means that it points outward.
    EXPECT_GT(Vector3::Dot(v[mesh->Indices()[t]].normal, centroid - mesh->BoundsCenter()), 0.0f)
        << c.name << " triangle " << t / 3;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    ::testing::Values(PrimitiveCase{"Box", &Mesh::Box, {1, 1, 1}, true},
                      PrimitiveCase{"Sphere", &Mesh::Sphere, {1, 1, 1}, true},
                      PrimitiveCase{"Cylinder", &Mesh::Cylinder, {1, 2, 1}, true},
                      PrimitiveCase{"Cone", &Mesh::Cone, {1, 1, 1}, true},
                      PrimitiveCase{"Capsule", &Mesh::Capsule, {1, 2, 1}, true},
                      PrimitiveCase{"Plane", &Mesh::Plane, {10, 0, 10}, false}),
    [](const auto& param) { return param.param.name; });

TEST(MeshTest, PrimitivesAreSharedAndIdsAreUnique) {
  EXPECT_EQ(Mesh::Box().get(), Mesh::Box().get());
  EXPECT_NE(Mesh::Box()->Id(), Mesh::Sphere()->Id());
  engine::MeshBuilder b;
  b.AddFlatTriangle({0, 0, 0}, {0, 1, 0}, {1, 0, 0});
  EXPECT_NE(b.Build("a")->Id(), b.Build("b")->Id());
}

TEST(MeshTest, BuilderMergesTransformedAndTintedParts) {
  engine::MeshBuilder b;
  const auto box = Mesh::Box();
  // The unit box reaches 0.5 from its centre, so this part ends at x = 2 + 0.5 = 2.5, and its
  // doubled height reaches y = 0.5 * 2 = 1.
  b.Add(*box, engine::Matrix4x4::TRS({2, 0, 0}, engine::Quaternion::identity(), {1, 2, 1}),
        engine::Color::FromHex(0xFF0000));
  b.Add(*box, engine::Matrix4x4::TRS({-2, 0, 0}, engine::Quaternion::identity(), {1, 1, 1}));
  const auto merged = b.Build("Pair");
  EXPECT_EQ(merged->TriangleCount(), box->TriangleCount() * 2);
  EXPECT_NEAR(merged->BoundsMax().x, 2.5f, 1e-5f);
  EXPECT_NEAR(merged->BoundsMin().x, -2.5f, 1e-5f);
  EXPECT_NEAR(merged->BoundsMax().y, 1.0f, 1e-5f);
  // Parts keep the order in which they were added: the first vertex has the first part's tint, and
  // the last has white, the colour of a part added without one.
  EXPECT_EQ(merged->Vertices().front().color, engine::Color::FromHex(0xFF0000));
  EXPECT_EQ(merged->Vertices().back().color, engine::Color::white());
  // Normals stay unit length under a non-uniform scale.
  for (const auto& v : merged->Vertices()) EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4f);
}

TEST(MeshTest, DegenerateTrianglesOfRevolutionAreDropped) {
  engine::MeshBuilder b;
  b.AddFrustum(0.0f, 0.0f, 1.0f, 0.0f, 8, true, true);  // a line: nothing to draw
  EXPECT_TRUE(b.Empty());
}

}  // namespace
