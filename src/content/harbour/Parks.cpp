/*
 * Builds a park's node trees out of simple meshes and registers a factory for each tree under the
 * park's resource folder. Small helpers add shapes to a Merged batch and ground discs to a Shadows
 * batch; the Make functions call them with positions in the park's frame, then turn the filled
 * batches into child nodes. The scenery takes no stage number, while the ground and the holder are
 * built for one stage. The holder also wires a ParkGame component to paths, counters and markers
 * under its own root, and takes its rails and stairs from the same point lists as the routes.
 */
#include "content/harbour/Parks.h"

#include <cmath>
#include <string>

#include "config/OVGameConfig.h"
#include "content/harbour/Builder.h"
#include "content/harbour/HarbourGraph.h"
#include "content/harbour/HarbourLayout.h"
#include "content/harbour/Rides.h"
#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextMesh.h"
#include "scene/park/ParkGame.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Vector3;
using park::ParkLook;

// Converts the radians of atan2 into the degrees used for mesh rotations, and spaces items round a
// circle for sin and cos.
constexpr float kPi = 3.14159265f;

// Searches DefaultParkID in order, because the harbour graph is asked for nodes by position in
// that list and not by ID. An ID that isn't listed gives 0, the same answer as for the first park.
int ParkIndex(int parkID) {
  const auto& ids = Orvane::OVGameConfig::DefaultParkID;
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == parkID) return static_cast<int>(i);
  return 0;
}

// Derives each size from h, and uses only x and z of the position for the meshes. A cylinder's y
// scale counts as half its height, a cone's as its full height: with h = 5 the trunk runs from 0
// to 2, the lower cone from 1.6 to 4.6 and the upper from 3.75 to 5.75, so the parts overlap
// without gaps.
void Tree(Merged& m, Shadows& s, Vector3 at, float h) {
  m.Add(Mesh::Cylinder(), palette::WoodDark, {at.x, h * 0.2f, at.z}, {0.5f, h * 0.2f, 0.5f});
  m.Add(Mesh::Cone(), palette::Leaf, {at.x, h * 0.62f, at.z}, {h * 0.55f, h * 0.6f, h * 0.55f});
  m.Add(Mesh::Cone(), palette::GrassDark, {at.x, h * 0.95f, at.z},
        {h * 0.38f, h * 0.4f, h * 0.38f});
  s.Disc(at, h * 0.6f);
}

// Stretches a single box along its z axis to the length of the run and turns it about y, so both
// ends are expected at ground level.
void Hedge(Merged& m, Vector3 a, Vector3 b) {
  const Vector3 d = b - a;
  const float length = d.Magnitude();
  // A run of almost no length has no useful direction, so nothing is added for it.
  if (length < 0.1f) return;
  // x comes before z because the box's length lies on z: a run towards +z gives 0 degrees, one
  // towards +x gives 90.
  const float yaw = std::atan2(d.x, d.z) * 180.0f / kPi;
  m.Add(Mesh::Box(), palette::GrassDark, (a + b) * 0.5f + Vector3{0, 0.7f, 0}, {1.4f, 1.4f, length},
        {0, yaw, 0});
}

// A gate arch across the road with the park's colours.
void Gate(Merged& m, float z, const ParkLook& look) {
  // The posts stand 5 units either side of the road's centre, which fits inside the gap of 6 units
  // a side that MakeParkRoot leaves in the hedge.
  for (float x : {kParkRoadX - 5.0f, kParkRoadX + 5.0f}) {
    m.Add(Mesh::Cylinder(), look.theme, {x, 3.2f, z}, {1.0f, 3.2f, 1.0f});
    m.Add(Mesh::Sphere(), look.accent, {x, 6.8f, z}, {1.4f, 1.4f, 1.4f});
  }
  m.Add(Mesh::Box(), look.theme, {kParkRoadX, 6.0f, z}, {11.0f, 1.4f, 0.8f});
  // The panel is 0.9 deep against the beam's 0.8, so it stands out by 0.05 on both faces and can
  // be seen when entering and when leaving.
  m.Add(Mesh::Box(), palette::Hull, {kParkRoadX, 6.0f, z}, {8.0f, 0.8f, 0.9f});
}

// A strip of footpath from a to b.
void Path(Merged& m, Vector3 a, Vector3 b, float width) {
  const Vector3 d = b - a;
  const float length = d.Magnitude();
  if (length < 0.1f) return;
  const float yaw = std::atan2(d.x, d.z) * 180.0f / kPi;
  // Adding the width to the length carries the strip half a width past each end, which fills the
  // corner where two strips meet: 10 long and 4 wide becomes 14 long. The top lies at 0.06, just
  // above the lawn's 0.04, so the lawn doesn't cover it.
  m.Add(Mesh::Box(), palette::Path, (a + b) * 0.5f + Vector3{0, 0.03f, 0},
        {width, 0.06f, length + width}, {0, yaw, 0});
}

// A striped round tent.
void Tent(Merged& m, Shadows& s, Vector3 at, Color color, float h) {
  // The wall reaches up to 0.6h, which is where the roof cone below starts; change one and the
  // other has to follow.
  m.Add(Mesh::Cylinder(), palette::Hull, {at.x, h * 0.3f, at.z}, {h * 1.1f, h * 0.3f, h * 1.1f});
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 45.0f;
    // Each stripe is a thin box through the tent's axis, a little longer than the wall is wide
    // (1.12h against 1.1h), so that only its ends show on the outside.
    m.Add(Mesh::Box(), i % 2 == 0 ? color : palette::Hull, {at.x, h * 0.3f, at.z},
          {0.3f, h * 0.6f, h * 1.12f}, {0, a, 0});
  }
  m.Add(Mesh::Cone(), color, {at.x, h * 0.6f + h * 0.35f, at.z}, {h * 1.3f, h * 0.7f, h * 1.3f});
  m.Add(Mesh::Cylinder(), palette::Hull, {at.x, h * 1.45f, at.z}, {0.12f, h * 0.2f, 0.12f});
  m.Add(Mesh::Box(), palette::Lemon, {at.x, h * 1.6f, at.z + 0.5f}, {0.05f, 0.6f, 1.0f});
  s.Disc(at, h * 1.6f);
}

// The back rest is on the -x side, so whoever sits here looks towards +x.
void Bench(Merged& m, Vector3 at, Color color) {
  m.Add(Mesh::Box(), palette::Wood, {at.x, 0.7f, at.z}, {1.0f, 0.15f, 3.0f});
  m.Add(Mesh::Box(), palette::Wood, {at.x - 0.45f, 1.2f, at.z}, {0.12f, 0.8f, 3.0f});
  for (float z : {-1.2f, 1.2f})
    m.Add(Mesh::Box(), color, {at.x, 0.35f, at.z + z}, {0.9f, 0.7f, 0.15f});
}

// A kiosk selling something sweet, with a striped awning.
void Kiosk(Merged& m, Shadows& s, Vector3 at, Color color) {
  m.Add(Mesh::Box(), palette::Hull, {at.x, 1.5f, at.z}, {3.4f, 3.0f, 3.4f});
  // The window is on the -x face. The wall ends 1.7 from the centre and the pane is centred at
  // 1.72, so it stands clear of the wall's surface.
  m.Add(Mesh::Box(), palette::Sky, {at.x - 1.72f, 1.9f, at.z}, {0.05f, 1.0f, 2.0f});
  // Four stripes, each 0.86 wide and 0.86 apart, meet edge to edge and cover about the wall's 3.4
  // units.
  for (int i = 0; i < 4; ++i)
    m.Add(Mesh::Box(), i % 2 == 0 ? color : palette::Hull,
          {at.x - 2.2f, 3.0f, at.z - 1.3f + 0.86f * static_cast<float>(i)}, {1.6f, 0.12f, 0.86f},
          {0, 0, 14});
  m.Add(Mesh::Box(), color, {at.x, 3.3f, at.z}, {3.8f, 0.4f, 3.8f});
  m.Add(Mesh::Sphere(), palette::Lemon, {at.x, 4.3f, at.z}, {1.2f, 1.2f, 1.2f});
  s.Disc(at, 4.5f);
}

// The cloth is 1.4 wide and centred 0.7 from the pole, so its edge meets the pole and it flies
// towards +z.
void Flag(Merged& m, Vector3 at, Color color) {
  m.Add(Mesh::Cylinder(), palette::Hull, {at.x, 2.5f, at.z}, {0.16f, 2.5f, 0.16f});
  m.Add(Mesh::Box(), color, {at.x, 4.3f, at.z + 0.7f}, {0.06f, 1.0f, 1.4f});
}

void Flowers(Merged& m, Vector3 at, const ParkLook& look) {
  m.Add(Mesh::Cylinder(), palette::WoodDark, {at.x, 0.25f, at.z}, {3.2f, 0.25f, 3.2f});
  m.Add(Mesh::Cylinder(), palette::GrassDark, {at.x, 0.5f, at.z}, {2.8f, 0.1f, 2.8f});
  for (int i = 0; i < 6; ++i) {
    // Six blooms, 60 degrees apart on a circle of radius 0.9; the even count lets the two colours
    // alternate all the way round.
    const float a = static_cast<float>(i) / 6.0f * 2.0f * kPi;
    m.Add(Mesh::Sphere(), i % 2 == 0 ? look.theme : look.accent,
          {at.x + 0.9f * std::sin(a), 0.75f, at.z + 0.9f * std::cos(a)}, {0.7f, 0.7f, 0.7f});
  }
}

// A picnic table under a parasol.
void Parasol(Merged& m, Shadows& s, Vector3 at, Color color) {
  m.Add(Mesh::Cylinder(), palette::Wood, {at.x, 1.1f, at.z}, {2.6f, 0.12f, 2.6f});
  m.Add(Mesh::Cylinder(), palette::WoodDark, {at.x, 0.55f, at.z}, {0.3f, 0.55f, 0.3f});
  m.Add(Mesh::Cylinder(), palette::Hull, {at.x, 2.6f, at.z}, {0.12f, 1.5f, 0.12f});
  m.Add(Mesh::Cone(), color, {at.x, 4.4f, at.z}, {4.6f, 0.9f, 4.6f});
  for (float z : {-1.9f, 1.9f})
    m.Add(Mesh::Box(), palette::Wood, {at.x, 0.6f, at.z + z}, {2.2f, 0.12f, 0.6f});
  s.Disc(at, 4.0f);
}

// A cart with a bunch of balloons on strings above it.
void BalloonCart(Merged& m, Shadows& s, Vector3 at, const ParkLook& look) {
  m.Add(Mesh::Box(), look.theme, {at.x, 1.1f, at.z}, {2.0f, 1.2f, 3.0f});
  // The quarter turn about z lays the cylinder's axis along x, which makes it a wheel for a cart
  // that is longest along z.
  for (float z : {-1.0f, 1.0f})
    m.Add(Mesh::Cylinder(), palette::Ink, {at.x + 1.0f, 0.45f, at.z + z}, {0.9f, 0.1f, 0.9f},
          {0, 0, 90});
  const Color colors[] = {palette::StripeRed, palette::Lemon, palette::StripeBlue, look.accent,
                          palette::Candy};
  // The balloons stand 72 degrees apart, at heights of 6.4 and 6.9 in turn. The count has to match
  // the colours listed above, which are indexed by i.
  for (int i = 0; i < 5; ++i) {
    const float a = static_cast<float>(i) / 5.0f * 2.0f * kPi;
    const Vector3 b{at.x + 0.9f * std::sin(a), 6.4f + 0.5f * static_cast<float>(i % 2),
                    at.z + 0.9f * std::cos(a)};
    // The string starts on the cart's top at 1.7 and ends at the balloon's height. For a balloon
    // at 6.4 the centre is 4.05 and the half height 2.35.
    m.Add(Mesh::Cylinder(), palette::Hull, {(at.x + b.x) * 0.5f, (1.7f + b.y) * 0.5f, b.z},
          {0.05f, (b.y - 1.7f) * 0.5f, 0.05f});
    m.Add(Mesh::Sphere(), colors[i], b, {1.3f, 1.5f, 1.3f});
  }
  s.Disc(at, 3.0f);
}

// The rails along both sides of the queue's switchback.
void QueueRails(Merged& m, const std::vector<Vector3>& points, Color color) {
  // Takes the points in pairs, so a list with fewer than two points gives no rails.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector3 a = points[i - 1], b = points[i];
    const Vector3 d = (b - a).Normalized();
    // The cross product with up is level and at right angles to a level lane. The rails run 1.25
    // to each side of the route, leaving a lane 2.5 wide.
    const Vector3 side = Vector3::Cross(Vector3::up(), d) * 1.25f;
    for (float s : {-1.0f, 1.0f}) {
      const Vector3 pa = a + side * s + Vector3{0, 0.9f, 0};
      const Vector3 pb = b + side * s + Vector3{0, 0.9f, 0};
      m.Beam(pa, pb, 0.14f, color);
      // Counts the intervals between posts, not the posts: a side 10 long gives 3 intervals and 4
      // posts, about 3.3 apart. The minimum of 1 gives short sides a post at both ends and keeps
      // the division below from dividing by zero.
      const int posts = std::max(1, static_cast<int>(Vector3::Distance(a, b) / 3.0f));
      for (int k = 0; k <= posts; ++k) {
        const Vector3 p = Vector3::LerpUnclamped(pa, pb, static_cast<float>(k) / posts);
        // The posts rise from 0 to 0.9, the rail's height over a queue at ground level; the height
        // of the queue's points isn't used for them.
        m.Add(Mesh::Cylinder(), palette::Hull, {p.x, 0.45f, p.z}, {0.2f, 0.45f, 0.2f});
      }
    }
  }
}

// The tower: a column with a spiral stair round it up to the boarding deck.
void Tower(Merged& m, const ParkLook& look) {
  const Vector3 c = park::kTowerCenter;
  const float h = look.towerHeight, r = look.towerRadius;
  m.Add(Mesh::Cylinder(), palette::Hull, {c.x, h * 0.5f, c.z}, {r * 0.9f, h * 0.5f, r * 0.9f});
  m.Add(Mesh::Cylinder(), look.theme, {c.x, h * 0.5f, c.z}, {r * 0.92f, 0.4f, r * 0.92f});
  // The stair is built on the same points that MakeParkHolder gives to the tower's path, so
  // climbers stay on the treads. The list must not be empty, as its last point places the deck.
  const auto points = park::TowerPoints(look);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vector3 a = points[i - 1], b = points[i];
    const Vector3 mid = (a + b) * 0.5f;
    // The level direction away from the tower's axis, used to put the handrail and supports on the
    // open side of the stair.
    const Vector3 out = Vector3{mid.x - c.x, 0, mid.z - c.z}.Normalized();
    const Vector3 d = b - a;
    const float yaw = std::atan2(d.x, d.z) * 180.0f / kPi;
    // The angle is negated because a negative turn about x lifts the box's +z end. A step that
    // rises as much as it runs gets -45 degrees.
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180.0f / kPi;
    // The extra 0.3 of length makes neighbouring treads overlap where the spiral bends.
    m.Add(Mesh::Box(), palette::Wood, mid - Vector3{0, 0.2f, 0}, {2.4f, 0.3f, d.Magnitude() + 0.3f},
          {pitch, yaw, 0});
    // The tread is 2.4 wide, so 1.2 outwards is its outer edge.
    m.Beam(a + out * 1.2f + Vector3{0, 0.9f, 0}, b + out * 1.2f + Vector3{0, 0.9f, 0}, 0.12f,
           look.accent);
    // Every second segment gets a support from the ground to its lower end. The minimum keeps a
    // support low on the stair from becoming a flat disc.
    if (i % 2 == 0)
      m.Add(Mesh::Cylinder(), palette::Hull, {a.x + out.x * 1.2f, a.y * 0.5f, a.z + out.z * 1.2f},
            {0.3f, std::max(a.y * 0.5f, 0.3f), 0.3f});
  }
  // The deck on top, with a flag; no roof, so that the climbers stay in sight.
  const Vector3 top = points.back();
  // The deck's top is exactly at h. It reaches from 0.8 inside the boarding point to 5.2 beyond it
  // in +x, the direction in which the ride is boarded.
  m.Add(Mesh::Box(), palette::Wood, {top.x + 2.2f, h - 0.2f, top.z}, {6.0f, 0.4f, 4.0f});
  m.Add(Mesh::Cylinder(), look.theme, {c.x, h + 0.15f, c.z}, {r * 1.9f, 0.15f, r * 1.9f});
  m.Add(Mesh::Cylinder(), palette::Hull, {c.x, h + 3.0f, c.z}, {0.2f, 3.0f, 0.2f});
  m.Add(Mesh::Box(), look.accent, {c.x, h + 5.2f, c.z + 1.1f}, {0.08f, 1.4f, 2.2f});
}

// Makes an empty child with a text component and hands back a plain pointer; the component stays
// with its node, so the caller must not delete it. The text itself isn't set here.
engine::ui::TextMesh* Counter(Node& parent, const std::string& name, Vector3 at) {
  Node* n = Empty(parent, name, at);
  auto* text = n->AddComponent<engine::ui::TextMesh>();
  text->fontSize = 32;
  text->characterSize = 0.09f;
  text->color = palette::Ink;
  return text;
}

}  // namespace

// Collects the whole scenery in two batches before any of it becomes a node, so new pieces have to
// be added above the Into calls at the end.
std::unique_ptr<Node> MakeParkRoot(const ParkLook& look) {
  auto root = std::make_unique<Node>("ParkRoot");
  Merged m;
  Shadows s;
  using namespace park;
  // A lighter lawn inside the hedge, and the paths.
  m.Add(Mesh::Box(), Color::FromHex(0x9ADB78), {(kFenceNear + kFenceFar) * 0.5f, 0.02f, 0},
        {kFenceFar - kFenceNear, 0.04f, kFenceSide * 2.0f});
  // The paths at both gates run 2 units past the hedge line, to z = 46 and z = -46, and so pass
  // right through the gaps. The two exit ways meet at one point outside.
  Path(m, {kParkRoadX, 0, kFenceSide + 2.0f}, {kParkRoadX, 0, kEntranceZ - 1.0f}, 5.0f);
  Path(m, kExitWayA, {kParkRoadX, 0, -kFenceSide - 2.0f}, 4.0f);
  Path(m, kExitWayB, {kParkRoadX, 0, -kFenceSide - 2.0f}, 4.0f);
  // The hedge round the park with gaps for the gates.
  const float gap = 6.0f;
  // Each gate side is planted in two pieces that stop 6 units before and after the road's centre,
  // leaving an opening 12 wide.
  for (float z : {kFenceSide, -kFenceSide}) {
    Hedge(m, {kFenceNear, 0, z}, {kParkRoadX - gap, 0, z});
    Hedge(m, {kParkRoadX + gap, 0, z}, {kFenceFar, 0, z});
  }
  Hedge(m, {kFenceNear, 0, -kFenceSide}, {kFenceNear, 0, kFenceSide});
  Hedge(m, {kFenceFar, 0, -kFenceSide}, {kFenceFar, 0, kFenceSide});
  Gate(m, kFenceSide, look);
  Gate(m, -kFenceSide, look);
  // Trees along the far hedge and in the corners, lamps by the gates.
  for (int i = 0; i < 9; ++i) {
    // Nine trees at steps of 9.5 span z from -38 to 38. The second row is shifted by 4 and leans
    // the opposite way in x on odd and even trees, so the rows don't look planted on a grid.
    const float z = -38.0f + static_cast<float>(i) * 9.5f;
    Tree(m, s, {kFenceFar - 4.0f + (i % 2 == 0 ? 0.0f : -2.5f), 0, z}, 5.5f + (i % 3) * 0.8f);
    Tree(m, s, {kFenceFar - 14.0f + (i % 2 == 0 ? -3.0f : 0.0f), 0, z + 4.0f},
         4.5f + (i % 2) * 0.8f);
  }
  for (const Vector3 t : {Vector3{4, 0, 38}, Vector3{10, 0, 40}, Vector3{4, 0, -38},
                          Vector3{12, 0, -40}, Vector3{20, 0, 40}, Vector3{24, 0, -40}})
    Tree(m, s, t, 5.0f);
  for (float z : {kFenceSide - 3.0f, -kFenceSide + 3.0f}) {
    for (float x : {kParkRoadX - 7.0f, kParkRoadX + 7.0f}) {
      m.Add(Mesh::Cylinder(), palette::Ink, {x, 2.0f, z}, {0.2f, 2.0f, 0.2f});
      m.Add(Mesh::Sphere(), palette::Lemon, {x, 4.2f, z}, {0.7f, 0.7f, 0.7f});
    }
  }
  // Striped tents of the park's colours along the far hedge.
  for (int i = 0; i < 6; ++i) {
    // Six tents from z = -34 to 33.5; the first and fourth are the tall ones.
    const float z = -34.0f + static_cast<float>(i) * 13.5f;
    const Color c = i % 2 == 0 ? look.theme : look.accent;
    Tent(m, s, {kFenceFar - 24.0f, 0, z}, c, i % 3 == 0 ? 7.0f : 5.5f);
  }
  // A pond with a little bridge in the far corner by the exit.
  m.Add(Mesh::Cylinder(), palette::Sand, {122.0f, 0.04f, -28.0f}, {26.0f, 0.04f, 18.0f});
  // Each disc of the pond is smaller than the one below and its top slightly higher (0.08, 0.12,
  // 0.14), so a rim of each stays visible.
  m.Add(Mesh::Cylinder(), palette::Shallows, {122.0f, 0.08f, -28.0f}, {23.0f, 0.04f, 15.0f});
  m.Add(Mesh::Cylinder(), palette::Sea, {122.0f, 0.1f, -28.0f}, {18.0f, 0.04f, 11.0f});
  m.Add(Mesh::Box(), palette::Wood, {122.0f, 0.6f, -28.0f}, {3.0f, 0.3f, 18.0f});
  for (const Vector3 t :
       {Vector3{108, 0, -38}, Vector3{136, 0, -16}, Vector3{110, 0, -16}, Vector3{134, 0, -40}})
    Tree(m, s, t, 6.0f);
  // Benches and lamps along the main path from the gate.
  for (int i = 0; i < 4; ++i) {
    const float z = 30.0f - static_cast<float>(i) * 20.0f;
    Bench(m, {24.0f, 0, z}, look.accent);
    m.Add(Mesh::Cylinder(), palette::Ink, {28.0f, 2.0f, z + 4.0f}, {0.2f, 2.0f, 0.2f});
    m.Add(Mesh::Sphere(), palette::Lemon, {28.0f, 4.2f, z + 4.0f}, {0.7f, 0.7f, 0.7f});
  }
  // Clusters of trees in the near corners.
  for (const Vector3 t : {Vector3{6, 0, 26}, Vector3{10, 0, 20}, Vector3{4, 0, -24},
                          Vector3{8, 0, -30}, Vector3{14, 0, -18}})
    Tree(m, s, t, 4.5f);
  // A picnic lawn inside the near hedge, with a balloon seller.
  Parasol(m, s, {13.0f, 0, -9.0f}, look.theme);
  Parasol(m, s, {13.0f, 0, 10.0f}, look.accent);
  Parasol(m, s, {3.5f, 0, 1.0f}, palette::StripeRed);
  BalloonCart(m, s, {17.0f, 0, -21.0f}, look);
  for (int i = 0; i < 12; ++i) {
    const float z = -33.0f + static_cast<float>(i) * 6.0f;
    // Of the bushes at -33, -27 and so on up to 33, this drops the two at -3 and 3, which opens
    // the view on the parasol near the hedge's middle.
    if (z > -4.0f && z < 6.0f) continue;
    m.Add(Mesh::Sphere(), palette::GrassDark, {1.2f, 0.6f, z}, {2.4f, 1.4f, 2.4f});
    m.Add(Mesh::Sphere(), i % 2 == 0 ? look.theme : palette::Lemon, {1.4f, 1.3f, z + 0.5f},
          {0.6f, 0.6f, 0.6f});
  }
  m.Into(*root, "Scenery");
  s.Into(*root, "Shadows");
  return root;
}

// The stage counts from 0 to kStages - 1, and each stage is built complete, with what the lower
// ones have, rather than added to them.
std::unique_ptr<Node> MakeParkGround(const ParkLook& look, int stage) {
  auto root = std::make_unique<Node>("l" + std::to_string(stage));
  Merged m;
  Shadows s;
  // Paths round the ride and out to the exit ways, wider with each stage.
  const float w = 3.0f + static_cast<float>(stage);
  // The four strips form a closed loop from x = 34 to 104 and z = -30 to 6, relying on Path's
  // extra length to fill the corners.
  Path(m, {34.0f, 0, 6.0f}, {34.0f, 0, -30.0f}, w);
  Path(m, {34.0f, 0, 6.0f}, {104.0f, 0, 6.0f}, w);
  Path(m, {104.0f, 0, 6.0f}, {104.0f, 0, -30.0f}, w);
  Path(m, {34.0f, 0, -30.0f}, {104.0f, 0, -30.0f}, w);
  // Flags along the near hedge, more with each stage.
  const int flags = 4 + 3 * stage;
  for (int i = 0; i < flags; ++i) {
    // The row starts at 36 and divides 70 units by the number of flags, so more flags stand
    // closer: 4 flags are 17.5 apart and end at -16.5, 13 flags are about 5.4 apart and end near
    // -28.6.
    const float z = 36.0f - static_cast<float>(i) * (70.0f / static_cast<float>(flags));
    Flag(m, {8.0f, 0, z}, i % 2 == 0 ? look.theme : look.accent);
  }
  // One bed at stage 0 and four at stage 3, at x = 18, 26, 34 and 42, with every second one set 4
  // units forward.
  for (int i = 0; i <= stage; ++i)
    Flowers(m, {18.0f + 8.0f * static_cast<float>(i), 0, -30.0f + 4.0f * (i % 2)}, look);
  // Kiosks come with the second stage, more flower beds with the third, a fountain last.
  if (stage >= 1) {
    Kiosk(m, s, {40.0f, 0, -40.0f}, look.theme);
    Kiosk(m, s, {90.0f, 0, 38.0f}, look.accent);
  }
  if (stage >= 2) {
    Flowers(m, {22.0f, 0, 20.0f}, look);
    Flowers(m, {112.0f, 0, 6.0f}, look);
    Kiosk(m, s, {112.0f, 0, 24.0f}, look.theme);
  }
  if (stage == 3) {
    m.Add(Mesh::Cylinder(), palette::Hull, {20.0f, 0.5f, 0}, {7.0f, 0.5f, 7.0f});
    m.Add(Mesh::Cylinder(), palette::Shallows, {20.0f, 0.9f, 0}, {6.0f, 0.1f, 6.0f});
    m.Add(Mesh::Cylinder(), palette::Hull, {20.0f, 2.0f, 0}, {1.0f, 1.5f, 1.0f});
    m.Add(Mesh::Sphere(), palette::Shallows, {20.0f, 3.8f, 0}, {2.2f, 1.2f, 2.2f});
  }
  m.Into(*root, "Ground");
  s.Into(*root, "Shadows");
  return root;
}

// Creates the nodes under the root first and then stores plain pointers to them or their
// components in ParkGame, so those pointers are good only as long as this tree exists.
std::unique_ptr<Node> MakeParkHolder(const ParkLook& look, int stage) {
  auto root = std::make_unique<Node>("g" + std::to_string(stage));
  auto* game = root->AddComponent<Orvane::ParkGame>();
  // Kept for both the path and the rails, so that the visible lane can't drift away from the
  // route.
  const auto queue = park::QueuePoints(look);
  game->queueSpline =
      MakeWaypointPath(*root, "QueueSpline", queue, 6)->GetComponent<engine::paths::WaypointPath>();
  game->towerSpline = MakeWaypointPath(*root, "TowerSpline", park::TowerPoints(look), 6)
                          ->GetComponent<engine::paths::WaypointPath>();
  Merged m;
  QueueRails(m, queue, look.theme);
  Tower(m, look);
  // A bridge from the tower's deck to the ride's station.
  const Vector3 top = park::BoardingPoint(look), station = RideStation(look, stage);
  // The bridge is level at the boarding height and overlaps both ends by half a unit. The length
  // is taken as station minus top, so the station must lie further in +x than the tower's boarding
  // point.
  m.Add(Mesh::Box(), palette::Wood, {(top.x + station.x) * 0.5f, top.y - 0.2f, top.z},
        {station.x - top.x + 1.0f, 0.4f, 3.0f});
  // The ride's exit stair down to the ground.
  const Vector3 exit = RideExitPoint(look, stage);
  {
    // The stair starts 2 units to the -z side of the station and slightly below its floor, and
    // lands 1 unit before the exit point. Yaw and pitch are found as for the tower's treads.
    const Vector3 a{station.x, station.y - 0.3f, station.z - 2.0f};
    const Vector3 b = exit + Vector3{0, 0.1f, 1.0f};
    const Vector3 d = b - a;
    const float yaw = std::atan2(d.x, d.z) * 180.0f / kPi;
    const float pitch = -std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * 180.0f / kPi;
    m.Add(Mesh::Box(), palette::Wood, (a + b) * 0.5f, {2.4f, 0.3f, d.Magnitude()}, {pitch, yaw, 0});
  }
  m.Into(*root, "Structure");
  // Two ways out: from the ride's exit to one of the paths to the exit gate.
  for (const Vector3 end : {park::kExitWayA, park::kExitWayB}) {
    // The middle control point lies halfway along but 2 units towards +z, which bends the way a
    // little instead of leaving it straight.
    const Vector3 mid{(exit.x + end.x) * 0.5f, 0, (exit.z + end.z) * 0.5f + 2.0f};
    // The list's size serves as the number in the name, giving OutSpline0 and OutSpline1; this
    // holds because each way is appended only at the end of its pass.
    Node* way = MakeBezierPath(*root, "OutSpline" + std::to_string(game->outSpline.size()),
                               {exit, mid, end});
    Orvane::SplineAndNode out;
    out.spline = way->GetComponent<engine::paths::BezierPath>();
    const int index = ParkIndex(look.parkID);
    // The list is still empty on the first pass, so the first way joins the graph at ExitWayA and
    // the second at ExitWayB, in the order of the end points above. Reordering those would pair a
    // path with the wrong node.
    out.From = game->outSpline.empty() ? graph::ExitWayA(index) : graph::ExitWayB(index);
    out.To = graph::NextOf(index);
    game->outSpline.push_back(out);
  }
  game->queueText = Counter(*root, "QueueText", {27.0f, 3.0f, 29.0f});
  game->towerText = Counter(*root, "TowerText",
                            park::kTowerCenter + Vector3{-look.towerRadius - 3.0f, 3.0f, 4.0f});
  game->UpgradeIconPos = Empty(*root, "UpgradeIconPos", {78.0f, 16.0f, 0});
  const Vector3 points[4] = {{24, 0, 30}, {28, 0, 8}, {16, 0, -12}, {88, 0, 34}};
  for (int i = 0; i < 4; ++i) {
    Node* p = Empty(*root, "Decoration" + std::to_string(i), points[i]);
    // The points start inactive but stay reachable through decorationPoints, whose order follows
    // the table above.
    p->SetActive(false);
    game->decorationPoints.push_back(p);
  }
  return root;
}

// Gives each park one ParkRoot and three prefabs for each of the four stages, 13 in all. The
// number in the resource name is the stage handed to the factory.
void RegisterParkPrefabs() {
  for (int parkID : Orvane::OVGameConfig::DefaultParkID) {
    const std::string folder = "Scene/" + std::to_string(parkID) + "/";
    engine::Resources::RegisterPrefab(folder + "ParkRoot",
                                      [parkID] { return MakeParkRoot(park::LookOf(parkID)); });
    for (int stage = 0; stage < park::kStages; ++stage) {
      const std::string s = std::to_string(stage);
      // The ID and the stage are captured by value because the loop variables are gone by the time
      // a stored factory runs later.
      engine::Resources::RegisterPrefab(folder + "l" + s, [parkID, stage] {
        return MakeParkGround(park::LookOf(parkID), stage);
      });
      engine::Resources::RegisterPrefab(
          folder + "GSC" + s, [parkID, stage] { return MakeRide(park::LookOf(parkID), stage); });
      engine::Resources::RegisterPrefab(folder + "g" + s, [parkID, stage] {
        return MakeParkHolder(park::LookOf(parkID), stage);
      });
    }
  }
}

}  // namespace content::harbour
