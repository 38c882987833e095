#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Node;
using engine::Quaternion;
using engine::Vector3;

// The world rotation as composed from the root on every call.
Quaternion Composed(const Node& n) {
  return n.Parent() ? (Composed(*n.Parent()) * n.LocalRotation()).Normalized() : n.LocalRotation();
}

bool SameBits(Quaternion a, Quaternion b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The world rotation is kept between reads; every way of moving an ancestor, whatever was
// read in between (the rotation, the matrix, neither), must show in it.
TEST(WorldRotationTest, TheKeptWorldRotationFollowsEveryChangeAboveIt) {
  engine::Engine eng;
  engine::Scene scene("s", 0);
  Node* root = scene.CreateRoot("root");
  Node* mid = root->CreateChild("mid");
  Node* leaf = mid->CreateChild("leaf");
  Node* other = scene.CreateRoot("other");
  other->SetLocalEulerAngles({0, 0, 30});
  leaf->SetLocalEulerAngles({10, 0, 0});

  const std::vector<std::function<void()>> moves = {
      [&] {
        root->SetLocalEulerAngles({0, 90, 0});
      },
      [&] {
        mid->SetLocalEulerAngles({0, 0, 45});
      },
      [&] {
        root->SetLocalPosition({1, 2, 3});
      },
      [&] {
        root->Rotate({5, 0, 0});
      },
      [&] { mid->SetParent(other, true); },
      [&] {
        other->SetLocalEulerAngles({20, 0, 0});
      },
      [&] { mid->SetParent(root, false); },
      [&] { leaf->SetRotation(Quaternion::Euler(0, 45, 0)); },
      [&] {
        root->SetLocalEulerAngles({0, -60, 0});
      },
  };
  // What is read after each move: nothing, the leaf's rotation, the middle's matrix.
  const std::vector<std::function<void()>> reads = {
      [] {},
      [&] { (void)leaf->Rotation(); },
      [&] { (void)mid->LocalToWorld(); },
      [&] { (void)mid->Rotation(); },
  };
  for (std::size_t r = 0; r < reads.size(); ++r) {
    for (std::size_t m = 0; m < moves.size(); ++m) {
      SCOPED_TRACE(testing::Message() << "read " << r << ", move " << m);
      moves[m]();
      reads[r]();
      moves[(m + 3) % moves.size()]();  // a second move before the next check
      EXPECT_TRUE(SameBits(leaf->Rotation(), Composed(*leaf)));
      EXPECT_TRUE(SameBits(mid->Rotation(), Composed(*mid)));
    }
  }
}

}  // namespace
