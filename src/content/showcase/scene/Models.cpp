/*
 * Builds the harbour's models as node trees of scaled primitive meshes, plus one hand-made hull.
 * Each maker creates a root that the caller owns and hangs coloured parts under it through
 * AddPart, which takes its material from SolidMaterial, so parts of equal colour share one
 * material object. Offsets sit on the children while the roots keep their default transform, which
 * leaves the caller free to place, turn and scale a whole model. Materials and the hull mesh are
 * made on first use and then kept in function statics.
 */
#include "content/showcase/scene/Models.h"

#include <map>

#include "content/showcase/scene/Palette.h"
#include "engine/render/MeshRenderer.h"

namespace content {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Vector3;

std::shared_ptr<engine::Material> SolidMaterial(Color color) {
  static std::map<std::tuple<float, float, float, float>, std::shared_ptr<engine::Material>> cache;
  // The reference points into the map, so filling m also fills the cache. A colour not seen before
  // gives a null slot that is created below; later calls return the same object, and changing it
  // changes every part of that colour.
  auto& m = cache[{color.r, color.g, color.b, color.a}];
  if (!m) {
    m = engine::Material::Create("Solid", color);
    // Only alpha below 1 counts as transparent, as with the shadow's 0.2.
    m->transparent = color.a < 1.0f;
  }
  return m;
}

Node* AddPart(Node& parent, std::string name, const std::shared_ptr<const Mesh>& mesh, Color color,
              Vector3 position, Vector3 scale, Vector3 euler) {
  Node* n = parent.CreateChild(std::move(name));
  n->SetLocalPosition(position);
  n->SetLocalScale(scale);
  n->SetLocalEulerAngles(euler);
  n->AddComponent<engine::MeshRenderer>(mesh, SolidMaterial(color));
  return n;
}

void AddShadow(Node& parent, float diameter) {
  // Lifted by 0.02 and almost flat, so the disc lies just above the ground instead of in the same
  // plane.
  AddPart(parent, "Shadow", Mesh::Cylinder(), Color{0.05f, 0.12f, 0.1f, 0.2f}, {0, 0.02f, 0},
          {diameter, 0.005f, diameter});
}

std::shared_ptr<const Mesh> HullMesh() {
  static const auto mesh = [] {
    engine::MeshBuilder b;
    // Half-width w, stern at z = -L, shoulder at z = s, bow tip at z = L; keel narrower.
    const float w = 0.8f, k = 0.5f, L = 1.8f, s = 0.8f, top = 0.6f, bottom = 0.0f;
    const Vector3 tl{-w, top, -L}, tr{w, top, -L}, sl{-w, top, s}, sr{w, top, s}, bow{0, top, L};
    const Vector3 btl{-k, bottom, -L + 0.2f}, btr{k, bottom, -L + 0.2f}, bsl{-k, bottom, s};
    const Vector3 bsr{k, bottom, s}, bbow{0, bottom, L - 0.4f};
    const Color white = Color::white();
    // Every face lists its corners clockwise as seen from outside; the deck goes port stern, port
    // shoulder, starboard shoulder, starboard stern. Keep that order in new faces so that all are
    // wound alike.
    b.AddFlatQuad(tl, sl, sr, tr, white);      // deck
    b.AddFlatTriangle(sl, bow, sr, white);     // fore deck
    b.AddFlatQuad(tl, tr, btr, btl, white);    // stern
    b.AddFlatQuad(sl, tl, btl, bsl, white);    // port side
    b.AddFlatQuad(tr, sr, bsr, btr, white);    // starboard side
    b.AddFlatQuad(bow, sl, bsl, bbow, white);  // port bow
    b.AddFlatQuad(sr, bow, bbow, bsr, white);  // starboard bow
    b.AddFlatQuad(btl, btr, bsr, bsl, white);  // bottom
    b.AddFlatTriangle(bsl, bsr, bbow, white);  // bottom at the bow
    return b.Build("Hull");
  }();
  return mesh;
}

std::unique_ptr<Node> MakeSea() {
  auto root = std::make_unique<Node>("Sea");
  AddPart(*root, "Water", Mesh::Plane(), palette::Sea, {0, 0, 0}, {8, 1, 8});
  // Lighter shallows along the shore.
  AddPart(*root, "Shallows", Mesh::Box(), palette::Shallows, {0, -0.03f, 4.2f}, {80, 0.1f, 2.4f});
  // A few light wave streaks keep the water from looking like a flat sheet.
  const Vector3 waves[] = {{-4.8f, 0, 1.4f}, {4.6f, 0, -1.8f},  {-1.8f, 0, -3.6f},
                           {3.4f, 0, 2.6f},  {-5.6f, 0, -4.4f}, {5.8f, 0, -5.2f}};
  for (const Vector3& w : waves)
    AddPart(*root, "Wave", Mesh::Sphere(), palette::Shallows, {w.x, 0.0f, w.z},
            {1.8f, 0.02f, 0.22f});
  return root;
}

std::unique_ptr<Node> MakeLand() {
  auto root = std::make_unique<Node>("Land");
  AddPart(*root, "Beach", Mesh::Box(), palette::Sand, {0, 0.1f, 6.0f}, {80, 0.2f, 3.0f});
  // Centred at 0.15 and 0.3 high, the meadow ends at y = 0.3, the height at which BuildWorld
  // stands the trees and the carousel.
  AddPart(*root, "Meadow", Mesh::Box(), palette::Grass, {0, 0.15f, 22.0f}, {80, 0.3f, 30.0f});
  return root;
}

// Truncated divisions set the counts: length 9 gives int(11.25) = 11 planks from z = -0.4 to -8.4,
// and posts for i = 0 to 4, five pairs from z = -0.2 to -8.2.
std::unique_ptr<Node> MakePier(float length) {
  auto root = std::make_unique<Node>("Pier");
  const float width = 2.0f;
  // Centring the deck at half its length makes the pier start at its origin and run towards -z:
  // with length 9, placed at z = 5, it ends at z = -4.
  AddPart(*root, "Deck", Mesh::Box(), palette::Wood, {0, 0.55f, -length * 0.5f},
          {width, 0.16f, length});
  // Planks: thin darker strips across the deck.
  for (int i = 0; i < static_cast<int>(length / 0.8f); ++i)
    AddPart(*root, "Plank", Mesh::Box(), palette::WoodDark,
            {0, 0.64f, -0.4f - static_cast<float>(i) * 0.8f}, {width + 0.04f, 0.02f, 0.08f});
  for (int i = 0; i <= static_cast<int>(length / 2.0f); ++i) {
    const float z = -static_cast<float>(i) * 2.0f - 0.2f;
    for (float x : {-width * 0.5f + 0.1f, width * 0.5f - 0.1f})
      AddPart(*root, "Post", Mesh::Cylinder(), palette::WoodDark, {x, 0.3f, z},
              {0.22f, 0.4f, 0.22f});
  }
  return root;
}

std::unique_ptr<Node> MakeBoat(Color stripe) {
  auto root = std::make_unique<Node>("Boat");
  Node* hull = root->CreateChild("Hull");
  // The hull mesh is modelled at its final size, so this node gets no scale, unlike the stretched
  // primitives below.
  hull->AddComponent<engine::MeshRenderer>(HullMesh(), SolidMaterial(palette::Hull));
  // At 1.64 the stripe is slightly wider than the hull's 1.6, so it shows on both sides; its
  // length covers z = -1.81 to 0.81, from the stern to the shoulder.
  AddPart(*root, "Stripe", Mesh::Box(), stripe, {0, 0.42f, -0.5f}, {1.64f, 0.12f, 2.62f});
  AddPart(*root, "Cabin", Mesh::Box(), palette::Hull, {0, 0.95f, -0.6f}, {1.0f, 0.7f, 1.1f});
  AddPart(*root, "Roof", Mesh::Box(), stripe, {0, 1.35f, -0.6f}, {1.15f, 0.12f, 1.25f});
  // The cabin's front is at -0.6 + 0.55 = -0.05, where the back of this thin pane starts, so the
  // window sits on the wall and not inside it.
  AddPart(*root, "Window", Mesh::Box(), palette::Sky, {0, 1.0f, -0.03f}, {0.8f, 0.28f, 0.04f});
  AddPart(*root, "Funnel", Mesh::Cylinder(), palette::Lemon, {0, 1.6f, -0.9f}, {0.3f, 0.25f, 0.3f});
  return root;
}

std::unique_ptr<Node> MakeVisitor(int look) {
  // Wraps any number into 0..5, negative ones too: 7 becomes 1, and -1 becomes -1 + 6 = 5. The
  // index into Shirts relies on this.
  look = ((look % 6) + 6) % 6;
  auto root = std::make_unique<Node>("Visitor");
  AddShadow(*root, 0.55f);
  const Color shirt = palette::Shirts[look];
  const Color skin = look % 3 == 2 ? palette::SkinDark : palette::Skin;
  AddPart(*root, "Body", Mesh::Capsule(), shirt, {0, 0.42f, 0}, {0.42f, 0.3f, 0.36f});
  AddPart(*root, "Head", Mesh::Sphere(), skin, {0, 0.98f, 0}, {0.42f, 0.42f, 0.42f});
  // Hats and hair tell the looks apart at a glance.
  switch (look) {
    case 0:
      AddPart(*root, "Cap", Mesh::Cylinder(), palette::StripeBlue, {0, 1.16f, 0},
              {0.4f, 0.06f, 0.4f});
      break;
    case 1:
      AddPart(*root, "Hair", Mesh::Sphere(), palette::WoodDark, {0, 1.06f, -0.04f},
              {0.44f, 0.3f, 0.44f});
      break;
    case 2:
      AddPart(*root, "Hat", Mesh::Cone(), palette::Candy, {0, 1.3f, 0}, {0.34f, 0.3f, 0.34f});
      break;
    case 3:
      AddPart(*root, "Bun", Mesh::Sphere(), palette::Ink, {0, 1.22f, -0.06f},
              {0.18f, 0.18f, 0.18f});
      break;
    case 4:
      AddPart(*root, "Beret", Mesh::Cylinder(), palette::Lemon, {0, 1.17f, 0},
              {0.46f, 0.04f, 0.46f});
      break;
    // Look 5, the one value left after the wrap above.
    default:
      AddPart(*root, "Bow", Mesh::Box(), palette::Lilac, {0, 1.2f, 0}, {0.3f, 0.1f, 0.1f});
      break;
  }
  return root;
}

std::unique_ptr<Node> MakeCarousel() {
  auto root = std::make_unique<Node>("Carousel");
  AddPart(*root, "Base", Mesh::Cylinder(), palette::Hull, {0, 0.12f, 0}, {3.4f, 0.12f, 3.4f});
  // Everything that turns hangs under this node, while the base stays still on the root.
  // BuildWorld finds it by the name "Spinner", so rename both together.
  Node* spinner = root->CreateChild("Spinner");
  AddPart(*spinner, "Floor", Mesh::Cylinder(), palette::Candy, {0, 0.3f, 0}, {3.0f, 0.06f, 3.0f});
  AddPart(*spinner, "Pole", Mesh::Cylinder(), palette::Lemon, {0, 1.4f, 0}, {0.3f, 1.1f, 0.3f});
  AddPart(*spinner, "Roof", Mesh::Cone(), palette::Candy, {0, 2.95f, 0}, {3.6f, 1.0f, 3.6f});
  AddPart(*spinner, "Rim", Mesh::Cylinder(), palette::Lemon, {0, 2.45f, 0}, {3.62f, 0.06f, 3.62f});
  AddPart(*spinner, "Top", Mesh::Sphere(), palette::Lemon, {0, 3.5f, 0}, {0.36f, 0.36f, 0.36f});
  const Color seats[3] = {palette::Mint, palette::Lemon, palette::Lilac};
  for (int i = 0; i < 6; ++i) {
    Node* arm = spinner->CreateChild("Arm");
    // Each arm turns about the axis in 60 degree steps, so its parts can all use the same offset
    // of 1.15 along z and still form a ring.
    arm->SetLocalEulerAngles({0, static_cast<float>(i) * 60.0f, 0});
    AddPart(*arm, "Rod", Mesh::Cylinder(), palette::Hull, {0, 1.4f, 1.15f}, {0.06f, 1.0f, 0.06f});
    // With three colours on six arms, opposite seats match: arms 0 and 3 are both mint.
    AddPart(*arm, "Seat", Mesh::Box(), seats[i % 3], {0, 0.85f, 1.15f}, {0.32f, 0.34f, 0.6f});
    AddPart(*arm, "Head", Mesh::Box(), seats[i % 3], {0, 1.08f, 1.42f}, {0.22f, 0.3f, 0.22f});
  }
  return root;
}

std::unique_ptr<Node> MakeTree(float height) {
  auto root = std::make_unique<Node>("Tree");
  // All sizes follow the height except the trunk's thickness. A height of 2 gives a shadow 1.2
  // wide and cones centred at 1.24 and 1.9.
  AddShadow(*root, height * 0.6f);
  AddPart(*root, "Trunk", Mesh::Cylinder(), palette::WoodDark, {0, height * 0.2f, 0},
          {0.22f, height * 0.2f, 0.22f});
  AddPart(*root, "Crown", Mesh::Cone(), palette::Leaf, {0, height * 0.62f, 0},
          {height * 0.55f, height * 0.6f, height * 0.55f});
  AddPart(*root, "CrownTop", Mesh::Cone(), palette::GrassDark, {0, height * 0.95f, 0},
          {height * 0.38f, height * 0.4f, height * 0.38f});
  return root;
}

std::unique_ptr<Node> MakeBooth(Color roof) {
  auto root = std::make_unique<Node>("Booth");
  AddPart(*root, "Walls", Mesh::Box(), palette::Hull, {0, 0.5f, 0}, {1.1f, 1.0f, 1.1f});
  // The counter marks the front, at +z; BuildWorld turns the pier's booth by 180 degrees to show
  // it to the camera.
  AddPart(*root, "Counter", Mesh::Box(), palette::Wood, {0, 0.45f, 0.6f}, {1.1f, 0.12f, 0.2f});
  AddPart(*root, "Roof", Mesh::Cone(), roof, {0, 1.35f, 0}, {1.6f, 0.7f, 1.6f});
  return root;
}

}  // namespace content
