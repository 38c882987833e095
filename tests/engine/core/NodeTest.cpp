/*
 * Checks the node tree: transforms, lookup, sibling order and messages. Positions are compared
 * with a small tolerance, since they pass through rotations. Most trees are built directly in a
 * Scene; the lookup test registers a scene with the engine instead, because Engine::Find searches
 * what the engine has loaded.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/Expect.h"

namespace {

using engine::Node;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b) { testing_support::ExpectNear(a, b, 1e-4f); }

TEST(NodeTest, WorldTransformComposesParentsAndReparentingCanKeepIt) {
  engine::Engine eng;
  engine::Scene scene("s", 0);
  Node* a = scene.CreateRoot("a");
  a->SetLocalPosition({10, 0, 0});
  a->SetLocalEulerAngles({0, 90, 0});
  a->SetLocalScale({2, 2, 2});
  Node* b = a->CreateChild("b");
  b->SetLocalPosition({0, 0, 1});  // a's forward is world right, scaled by 2
  ExpectNear(b->Position(), {12, 0, 0});
  ExpectNear(b->Forward(), {1, 0, 0});

  Node* c = scene.CreateRoot("c");
  c->SetLocalPosition({0, 5, 0});
  // With true the world position is kept and the local one recomputed: (12, 0, 0) less the
  // parent's (0, 5, 0) gives (12, -5, 0).
  b->SetParent(c, true);
  ExpectNear(b->Position(), {12, 0, 0});
  ExpectNear(b->LocalPosition(), {12, -5, 0});
  // With false the local values are kept, so the node moves in the world. Under a, (12, -5, 0)
  // scales to (24, -10, 0), turns to (0, -10, -24) and lands at (10, -10, -24).
  b->SetParent(a, false);
  ExpectNear(b->LocalPosition(), {12, -5, 0});
  ExpectNear(b->Position(), a->TransformPoint({12, -5, 0}));
  ExpectNear(b->InverseTransformPoint(b->Position()), {0, 0, 0});
}

TEST(NodeTest, EulerAnglesRoundTripInTheEngineOrder) {
  for (Vector3 e :
       {Vector3{0, 90, 0}, Vector3{30, 45, 60}, Vector3{350, 10, 200}, Vector3{0, 0, 0}}) {
    const Vector3 back = Quaternion::Euler(e).EulerAngles();
    const Quaternion q1 = Quaternion::Euler(e);
    const Quaternion q2 = Quaternion::Euler(back);
    // Compares rotations rather than angles, because different Euler triples can describe the same
    // rotation.
    EXPECT_NEAR(Quaternion::Angle(q1, q2), 0.0f, 0.05f) << e.x << "," << e.y << "," << e.z;
  }
  // These two fix the signs: a positive turn about y takes forward to the right, and one about x
  // takes it down.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
}

TEST(NodeTest, FindsByPathAndNameAndComponentsIncludingInactive) {
  engine::Engine eng;
  eng.RegisterScene("s", 0, [](engine::Scene& s) {
    Node* root = s.CreateRoot("UIRoot");
    root->CreateChild("Page")->CreateChild("Top");
    Node* hidden = root->CreateChild("Window");
    hidden->SetActive(false);
    hidden->CreateChild("Panel")->AddComponent<engine::Component>();
  });
  eng.LoadScene(0);
  // Runs the builder above; until this frame the load is only pending.
  eng.RunFrame(0);
  Node* root = eng.Find("UIRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Find("Page/Top")->Path(), "UIRoot/Page/Top");
  EXPECT_EQ(root->Find("Page/Missing"), nullptr);
  EXPECT_EQ(eng.Find("UIRoot/Page/Top"), root->Find("Page/Top"));
  EXPECT_EQ(eng.Find("Panel"), nullptr);  // inactive objects are not found by name
  // FindDeep does reach inactive nodes, unlike the engine's search by name.
  EXPECT_NE(root->FindDeep("Panel"), nullptr);
  // Panel is active itself but sits under the inactive Window, so it counts only when inactive
  // nodes are included.
  EXPECT_EQ(root->GetComponentsInChildren<engine::Component>(false).size(), 0u);
  EXPECT_EQ(root->GetComponentsInChildren<engine::Component>(true).size(), 1u);
}

TEST(NodeTest, SiblingOrderCanBeChanged) {
  engine::Scene scene("s", 0);
  Node* p = scene.CreateRoot("p");
  Node* a = p->CreateChild("a");
  Node* b = p->CreateChild("b");
  Node* c = p->CreateChild("c");
  // The order goes from a, b, c to c, a, b, and then to c, b, a once a is moved last.
  c->SetAsFirstSibling();
  a->SetAsLastSibling();
  EXPECT_EQ(p->Child(0), c);
  EXPECT_EQ(p->Child(1), b);
  EXPECT_EQ(p->Child(2), a);
  EXPECT_EQ(a->SiblingIndex(), 2);
}

TEST(NodeTest, NamedMessagesReachTheHandlingComponents) {
  engine::Engine eng;
  engine::Scene scene("s", 0);
  Node* n = scene.CreateRoot("AndroidHelper");
  // Subscribes in its constructor, so the message can arrive as soon as the component is added.
  // The callback captures this and writes into the component.
  struct Handler : engine::Component {
    std::string got;
    Handler() {
      RegisterMessage("OnPermission", [this](const engine::Value& v) { got = v.ToString(); });
    }
  };
  auto* h = n->AddComponent<Handler>();
  // A component that handles no messages must not keep the message from the one that does.
  n->AddComponent<engine::Component>();
  EXPECT_TRUE(n->SendMessage("OnPermission", "granted"));
  EXPECT_EQ(h->got, "granted");
  // False means that no component on the node handles the name.
  EXPECT_FALSE(n->SendMessage("Unknown"));
}

}  // namespace
