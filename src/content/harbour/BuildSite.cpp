/*
 * Builds the scenery of a park plot under construction from simple meshes, along with the cloud
 * cover over the coast that is still locked. Small helpers add earth, fence, crane, walls and gate
 * to a Merged batch, and each stage turns its batch into a mesh under its own node. MakeBuildLock
 * makes the four stages, the price sign, the marker points and the effects, and stores them in a
 * BuildLock component. Stages, sign and effects start inactive, so the code that drives the
 * component decides what is seen. RegisterBuildSitePrefabs offers that tree as a prefab, while
 * AddBuildSite puts the SceneBuildLock holder and the clouds into the scene.
 */
#include "content/harbour/BuildSite.h"

#include <string>

#include "content/harbour/Builder.h"
#include "content/harbour/HarbourLayout.h"
#include "content/harbour/ParkLayout.h"
#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/TextMesh.h"
#include "scene/buildlock/BuildLock.h"
#include "scene/buildlock/SceneBuildLock.h"
#include "scene/effects/ParticlePlayControll.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Vector3;
using engine::particles::EmitterSettings;

// In the park's frame: the plot's middle and its half sizes (a little inside the future hedge).
constexpr float kMidX = (park::kFenceNear + park::kFenceFar) * 0.5f;
// The near and far fences are two positions, so their distance is halved; kFenceSide already
// counts from z = 0. Both lose 4 units, which keeps the stakes inside the fence line.
constexpr float kHalfX = (park::kFenceFar - park::kFenceNear) * 0.5f - 4.0f;
constexpr float kHalfZ = park::kFenceSide - 4.0f;
// The construction colours: safety yellow for machines, the stripe red for flags and barriers.
constexpr Color kMachine = palette::Lemon;
constexpr Color kConcrete = Color::FromHex(0xD9D6CE);
constexpr Color kDirt = Color::FromHex(0xD9B98A);

// The bare earth of the plot, with the harbour's road still running across it.
void Earth(Merged& m) {
  // The earth reaches from y = 0 to 0.08 and the road from 0.02 to 0.10. Those 0.02 units on top
  // keep the two surfaces from flickering through each other. The road also runs 4 units past the
  // plot at each end.
  m.Add(Mesh::Box(), kDirt, {kMidX, 0.04f, 0}, {2.0f * kHalfX, 0.08f, 2.0f * kHalfZ});
  m.Add(Mesh::Box(), palette::Path, {kParkRoadX, 0.06f, 0}, {6.0f, 0.08f, 2.0f * kHalfZ + 8.0f});
}

// Posts round the plot with a plank between each pair, and a red pennant on every fourth.
void StakeFence(Merged& m) {
  // These count gaps, not posts: 12 gaps need 13 posts along x.
  const int alongX = 12, alongZ = 7;
  // The index i decides about the pennant: along x, posts 0, 4, 8 and 12 carry one, and along z
  // just post 4.
  auto post = [&](float x, float z, int i) {
    m.Add(Mesh::Box(), palette::WoodDark, {x, 1.2f, z}, {0.7f, 2.4f, 0.7f});
    if (i % 4 == 0) {
      m.Add(Mesh::Box(), palette::WoodDark, {x, 3.4f, z}, {0.25f, 2.2f, 0.25f});
      m.Add(Mesh::Box(), palette::StripeRed, {x, 4.0f, z + 0.9f}, {0.1f, 1.0f, 1.6f});
    }
  };
  for (int i = 0; i <= alongX; ++i) {
    const float x = kMidX - kHalfX + 2.0f * kHalfX * static_cast<float>(i) / alongX;
    post(x, -kHalfZ, i);
    post(x, kHalfZ, i);
  }
  // Starts at 1 and stops before alongZ because the loop above has already set the corner posts.
  for (int i = 1; i < alongZ; ++i) {
    const float z = -kHalfZ + 2.0f * kHalfZ * static_cast<float>(i) / alongZ;
    post(kMidX - kHalfX, z, i);
    post(kMidX + kHalfX, z, i);
  }
  // One long box per side stands for the row of planks. It is thinner than the posts, so it passes
  // through them and looks like separate pieces.
  for (float z : {-kHalfZ, kHalfZ})
    m.Add(Mesh::Box(), palette::Wood, {kMidX, 1.6f, z}, {2.0f * kHalfX, 0.5f, 0.25f});
  for (float x : {kMidX - kHalfX, kMidX + kHalfX})
    m.Add(Mesh::Box(), palette::Wood, {x, 1.6f, 0}, {0.25f, 0.5f, 2.0f * kHalfZ});
}

// A tower crane: mast, jib and counter-jib, a hook on its line.
void Crane(Merged& m, Vector3 at, float height, float yaw) {
  // Parts are given in the crane's own frame, with the mast at the origin and the jib along +z, so
  // yaw swings the whole crane about its mast.
  const engine::Matrix4x4 t = Trs(at, {0, yaw, 0}, Vector3::one());
  m.Add(t, Mesh::Box(), kConcrete, {0, 0.6f, 0}, {5.0f, 1.2f, 5.0f});
  // One mast section per 4 units, rounded down: 24 gives 6 and 28 gives 7. Pass a multiple of 4,
  // since the cab sits at the full height and any remainder widens the gap below it.
  for (int i = 0; i < static_cast<int>(height / 4.0f); ++i) {
    const float y = 1.2f + 4.0f * static_cast<float>(i);
    m.Add(t, Mesh::Box(), kMachine, {0, y + 2.0f, 0}, {1.6f, 3.6f, 1.6f});
    m.Add(t, Mesh::Box(), palette::GoldDark, {0, y + 0.1f, 0}, {1.9f, 0.3f, 1.9f});
  }
  m.Add(t, Mesh::Box(), palette::StripeRed, {0, height + 2.6f, 0}, {2.6f, 2.4f, 2.6f});
  // The jib runs from z = -2 to 20 and the counter-jib from -9 to -1, so they overlap at the mast.
  // The concrete block hangs under the short end.
  m.Add(t, Mesh::Box(), kMachine, {0, height + 4.2f, 9.0f}, {1.2f, 1.0f, 22.0f});
  m.Add(t, Mesh::Box(), kMachine, {0, height + 4.2f, -5.0f}, {1.2f, 1.0f, 8.0f});
  m.Add(t, Mesh::Box(), kConcrete, {0, height + 3.2f, -8.0f}, {2.4f, 2.0f, 2.4f});
  // The line reaches from height - 8 up to height + 4, where it ends inside the jib; the hook
  // block closes around its lower end.
  m.Add(t, Mesh::Box(), palette::Ink, {0, height - 2.0f, 16.0f}, {0.15f, 12.0f, 0.15f});
  m.Add(t, Mesh::Box(), palette::StripeRed, {0, height - 8.4f, 16.0f}, {1.0f, 1.0f, 1.0f});
}

// A stack of planks and a few crates.
void Materials(Merged& m, Vector3 at) {
  // Layers are 0.5 thick and 0.6 apart, and every second one is turned by 6 degrees so the stack
  // looks hand laid. Only x and z of the position are used: the pile stands on y = 0.
  for (int i = 0; i < 4; ++i)
    m.Add(Mesh::Box(), palette::Wood, {at.x, 0.35f + 0.6f * static_cast<float>(i), at.z},
          {8.0f, 0.5f, 2.4f}, {0, static_cast<float>(i % 2) * 6.0f, 0});
  m.Add(Mesh::Box(), palette::WoodDark, {at.x + 6.0f, 1.2f, at.z + 1.0f}, {2.4f, 2.4f, 2.4f});
  m.Add(Mesh::Box(), palette::Wood, {at.x + 6.0f, 1.2f, at.z - 2.2f}, {2.2f, 2.4f, 2.2f},
        {0, 20, 0});
}

// A striped barrier on two feet.
void Barrier(Merged& m, Vector3 at, float yaw) {
  // The barrier runs along its local z. Four stripes of length 1, centred at -1.5 to 1.5, join
  // into a bar from -2 to 2, starting with red.
  const engine::Matrix4x4 t = Trs(at, {0, yaw, 0}, Vector3::one());
  for (float z : {-1.6f, 1.6f})
    m.Add(t, Mesh::Box(), palette::Ink, {0, 0.7f, z}, {0.3f, 1.4f, 0.3f});
  for (int i = 0; i < 4; ++i)
    m.Add(t, Mesh::Box(), i % 2 ? palette::Hull : palette::StripeRed,
          {0, 1.3f, -1.5f + static_cast<float>(i)}, {0.3f, 0.6f, 1.0f});
}

// The park's walls and tents at a fraction of their height, boxed in scaffolding.
void Structure(Merged& m, float done, bool scaffold) {
  // Draws four buildings at the fraction done of their full wall height of 10: 0.15 gives 1.5 and
  // 0.6 gives 6. From 1.0 on they get a roof and no scaffolding, whatever the scaffold flag says.
  const Color walls[] = {palette::Candy, palette::Sky, palette::Mint, palette::Lilac};
  // The survey pegs of the plot for sale repeat these four spots. Change both together, or the
  // buildings rise beside their pegs.
  const Vector3 spots[] = {{24, 0, -24}, {96, 0, 22}, {112, 0, -18}, {62, 0, 26}};
  for (int i = 0; i < 4; ++i) {
    const Vector3 at = spots[i];
    const float h = 10.0f * done;
    m.Add(Mesh::Box(), kConcrete, {at.x, 0.25f, at.z}, {16.0f, 0.5f, 14.0f});
    m.Add(Mesh::Box(), walls[i], {at.x, 0.5f + h * 0.5f, at.z}, {12.0f, h, 10.0f});
    if (done >= 1.0f) {
      m.Add(Mesh::Cone(), i % 2 ? palette::StripeBlue : palette::StripeRed,
            {at.x, 0.5f + h + 3.0f, at.z}, {14.0f, 6.0f, 12.0f});
      continue;
    }
    if (!scaffold) continue;
    // Poles stand 1 unit outside the walls of 12 by 10 and end 3 units above them.
    for (float dx : {-7.0f, 7.0f})
      for (float dz : {-6.0f, 6.0f})
        m.Add(Mesh::Box(), palette::WoodDark, {at.x + dx, 0.5f + (h + 3.0f) * 0.5f, at.z + dz},
              {0.35f, h + 3.0f, 0.35f});
    // Rails climb in steps of 3.5 from y = 3. With h = 6 the limit is 9, so there are two rounds,
    // at 3 and 6.5. Each round has three rails and leaves the +z side open.
    for (float y = 3.0f; y < h + 3.0f; y += 3.5f) {
      m.Add(Mesh::Box(), palette::Wood, {at.x - 7.0f, y, at.z}, {0.3f, 0.3f, 12.4f});
      m.Add(Mesh::Box(), palette::Wood, {at.x + 7.0f, y, at.z}, {0.3f, 0.3f, 12.4f});
      m.Add(Mesh::Box(), palette::Wood, {at.x, y, at.z - 6.0f}, {14.4f, 0.3f, 0.3f});
    }
  }
}

// The gate arch on the road, the way every park greets its visitors.
void Gate(Merged& m, Color theme) {
  // The arch spans the z axis, so the way through it runs along x. Posts at 7 on either side, 2.4
  // thick, leave an opening of 11.6. The beam starts at y = 9.9, just under the post tops at 10,
  // so no gap shows.
  const float x = park::kFenceNear + 2.0f;
  for (float z : {-7.0f, 7.0f}) {
    m.Add(Mesh::Box(), palette::Hull, {x, 5.0f, z}, {2.4f, 10.0f, 2.4f});
    m.Add(Mesh::Sphere(), theme, {x, 10.8f, z}, {2.6f, 2.6f, 2.6f});
  }
  m.Add(Mesh::Box(), theme, {x, 11.2f, 0}, {2.0f, 2.6f, 16.0f});
}

// Makes a hidden child for one stage. The frame owns it; the returned pointer is for filling it
// and for the BuildLock slot.
Node* Stage(Node& frame, const std::string& name) {
  Node* stage = frame.CreateChild(name);
  stage->SetActive(false);
  return stage;
}

// A steady glitter that loops until its node is hidden. At 24 per second and 1.2 seconds of life
// about 29 particles are alive, well under the cap of 60.
EmitterSettings Sparkle() {
  EmitterSettings s;
  s.looping = true;
  s.playOnAwake = true;
  s.duration = 1.0f;
  s.rateOverTime = 24.0f;
  s.startSpeed = 6.0f;
  s.startSize = 1.4f;
  s.startLifetime = 1.2f;
  s.startColor = palette::Lemon;
  s.spreadAngle = 60.0f;
  s.endSizeFactor = 0.2f;
  s.endAlphaFactor = 0.0f;
  s.maxParticles = 60;
  return s;
}

// One shot of paper in a single colour. The cap equals the burst count of 50, so raise both
// together or part of the burst is lost.
EmitterSettings Confetti(Color color) {
  EmitterSettings s;
  s.looping = false;
  s.playOnAwake = true;
  s.duration = 1.6f;
  s.rateOverTime = 0.0f;
  s.burstTime = 0.0f;
  s.burstCount = 50;
  s.startSpeed = 22.0f;
  s.startSize = 1.5f;
  s.startLifetime = 2.2f;
  s.startColor = color;
  s.spreadAngle = 55.0f;
  s.gravity = 12.0f;
  s.endSizeFactor = 0.6f;
  s.endAlphaFactor = 0.0f;
  s.maxParticles = 50;
  return s;
}

}  // namespace

// Builds the complete site for one slot. The component's pointers refer to parts of the returned
// tree, and the index in Scene_ShiGong is the building stage, from 0 for the bare plot to 3 for
// the finished park.
std::unique_ptr<Node> MakeBuildLock() {
  auto root = std::make_unique<Node>(Orvane::SceneBuildLock::kName);
  auto* site = root->AddComponent<Orvane::BuildLock>();
  // Everything lies in the frame the park's view will have at this slot.
  Node* frame = Empty(*root, "Site", {kParkX, 0, 0});

  {  // 0: the plot for sale, staked out on bare earth.
    Node* plot = Stage(*frame, "Plot");
    Merged m;
    Earth(m);
    StakeFence(m);
    // Tufts of grass left on the bare earth, survey pegs with ribbons where the park will
    // stand, a site hut and a heap of sand waiting for the builders.
    const Vector3 bushes[] = {{18, 0, 30},  {30, 0, -8},   {58, 0, -32}, {70, 0, 8},  {104, 0, -4},
                              {126, 0, 14}, {132, 0, -30}, {112, 0, 36}, {76, 0, 34}, {20, 0, -34}};
    // The limit must match the number of entries in bushes. The radius cycles through 2, 3 and 4,
    // and each tuft gets a smaller neighbour at its side.
    for (int i = 0; i < 10; ++i) {
      const float r = 2.0f + static_cast<float>(i % 3);
      const Vector3 at = bushes[i];
      m.Add(Mesh::Sphere(), i % 2 ? palette::GrassDark : palette::Leaf, {at.x, r * 0.3f, at.z},
            {r * 1.4f, r, r * 1.2f});
      m.Add(Mesh::Sphere(), palette::Leaf, {at.x + r, r * 0.2f, at.z - r * 0.6f},
            {r, r * 0.7f, r * 0.9f});
    }
    for (const Vector3 peg :
         {Vector3{24, 0, -24}, Vector3{96, 0, 22}, Vector3{112, 0, -18}, Vector3{62, 0, 26}}) {
      // Offsets of 6 and 5 mark the corners of the 12 by 10 walls that Structure later raises
      // here; the thin boxes below are the strings between the pegs.
      for (float dx : {-6.0f, 6.0f})
        for (float dz : {-5.0f, 5.0f}) {
          m.Add(Mesh::Box(), palette::Wood, {peg.x + dx, 0.8f, peg.z + dz}, {0.4f, 1.6f, 0.4f});
          m.Add(Mesh::Box(), palette::StripeRed, {peg.x + dx, 1.5f, peg.z + dz},
                {0.6f, 0.3f, 0.6f});
        }
      m.Add(Mesh::Box(), palette::Panel, {peg.x - 6.0f, 0.6f, peg.z}, {0.1f, 0.1f, 10.0f});
      m.Add(Mesh::Box(), palette::Panel, {peg.x + 6.0f, 0.6f, peg.z}, {0.1f, 0.1f, 10.0f});
    }
    const engine::Matrix4x4 hut = Trs({92.0f, 0, 32.0f}, {0, -90, 0}, Vector3::one());
    m.Add(hut, Mesh::Box(), palette::Lemon, {0, 2.4f, 0}, {12.0f, 4.4f, 5.0f});
    m.Add(hut, Mesh::Box(), palette::Hull, {0, 4.8f, 0}, {12.6f, 0.5f, 5.6f});
    // The window and the door sit at z = 2.52, just proud of the wall face at 2.5, so they are not
    // swallowed by it. The hut's turn applies to them as well.
    m.Add(hut, Mesh::Box(), palette::Sky, {-3.0f, 2.8f, 2.52f}, {3.0f, 1.6f, 0.06f});
    m.Add(hut, Mesh::Box(), palette::WoodDark, {3.0f, 2.0f, 2.52f}, {1.6f, 3.0f, 0.06f});
    m.Add(Mesh::Cone(), palette::Sand, {84.0f, 0, -30.0f}, {14.0f, 5.0f, 12.0f});
    m.Into(*plot, "Ground");
    site->Scene_ShiGong[0] = plot;
  }
  {  // 1: foundations, the crane and the first materials.
    Node* stage = Stage(*frame, "Foundations");
    Merged m;
    Earth(m);
    StakeFence(m);
    Structure(m, 0.15f, false);
    Crane(m, {kMidX + 8.0f, 0, -4.0f}, 24.0f, 0.0f);
    Materials(m, {30.0f, 0, 10.0f});
    // With centres at z = -4 and 4 and a length of 4 each, the barriers leave 4 units free in the
    // middle of the entrance.
    Barrier(m, {park::kFenceNear + 4.0f, 0, -4.0f}, 0.0f);
    Barrier(m, {park::kFenceNear + 4.0f, 0, 4.0f}, 0.0f);
    m.Into(*stage, "Works");
    site->Scene_ShiGong[1] = stage;
  }
  {  // 2: the walls half up in their scaffolding.
    Node* stage = Stage(*frame, "Walls");
    Merged m;
    Earth(m);
    StakeFence(m);
    Structure(m, 0.6f, true);
    // Stands on the same spot as in stage 1, one mast section taller and turned by 40 degrees, so
    // the crane seems to have grown and worked on.
    Crane(m, {kMidX + 8.0f, 0, -4.0f}, 28.0f, 40.0f);
    Materials(m, {30.0f, 0, 10.0f});
    Gate(m, palette::Locked);
    m.Into(*stage, "Works");
    site->Scene_ShiGong[2] = stage;
  }
  {  // 3: finished, a ribbon across the gate until it opens.
    Node* stage = Stage(*frame, "Finished");
    Merged m;
    // Paving replaces Earth, and the stake fence, crane and materials are left out, since the work
    // is over.
    m.Add(Mesh::Box(), palette::Path, {kMidX, 0.04f, 0}, {2.0f * kHalfX, 0.08f, 2.0f * kHalfZ});
    Structure(m, 1.0f, false);
    Gate(m, palette::Candy);
    // One unit nearer to the entrance than the middle of the gate, so the ribbon crosses the front
    // of the posts instead of hiding between them.
    const float x = park::kFenceNear + 1.0f;
    m.Add(Mesh::Box(), palette::StripeRed, {x, 3.4f, 0}, {0.4f, 1.0f, 14.0f});
    m.Add(Mesh::Sphere(), palette::StripeRed, {x - 0.6f, 3.4f, 0}, {1.6f, 1.8f, 1.8f});
    // The tilt takes the sign of dz, about 19 degrees each way, so the two tails of the bow mirror
    // each other.
    for (float dz : {-1.6f, 1.6f})
      m.Add(Mesh::Box(), palette::StripeRed, {x - 0.6f, 2.2f, dz}, {0.3f, 2.4f, 0.8f},
            {dz * 12.0f, 0, 0});
    // Bushes stand every 22 units from x = 20 to 130, on alternating sides of the plot.
    for (int i = 0; i < 6; ++i)
      m.Add(Mesh::Sphere(), i % 2 ? palette::Lemon : palette::Sky,
            {20.0f + 22.0f * static_cast<float>(i), 0.8f, i % 2 ? 30.0f : -30.0f},
            {3.0f, 1.6f, 3.0f});
    m.Into(*stage, "Park");
    site->Scene_ShiGong[3] = stage;
  }

  // The price sign by the road, leaning back towards the camera: a green board when the
  // player can pay, grey when not, with the coin and the price on it.
  Node* sign = Empty(*frame, "Lock", {20.0f, 0, 0});
  AddPart(*sign, "PostA", Mesh::Box(), palette::WoodDark, {0, 5.0f, -9.0f}, {1.0f, 10.0f, 1.0f});
  AddPart(*sign, "PostB", Mesh::Box(), palette::WoodDark, {0, 5.0f, 9.0f}, {1.0f, 10.0f, 1.0f});
  Node* face = Empty(*sign, "Face", {-0.8f, 12.0f, 0}, {0, 0, -30});
  // Larger than the board by 0.7 on every edge and set behind it, so it shows as a white rim.
  AddPart(*face, "Lip", Mesh::Box(), palette::Hull, {0.3f, 0, 0}, {0.8f, 10.4f, 27.0f});
  Node* board =
      AddPart(*face, "Board", Mesh::Box(), palette::Accent, {-0.2f, 0, 0}, {0.8f, 9.0f, 25.6f});
  // The front of the sign looks towards -x, so coin, mark and text each lie further that way than
  // the layer beneath. The turn by 90 degrees brings the flat side of the cylinder to the front.
  AddPart(*face, "Coin", Mesh::Cylinder(), palette::Gold, {-0.7f, 0, 8.4f}, {5.6f, 0.2f, 5.6f},
          {0, 0, 90});
  AddPart(*face, "CoinMark", Mesh::Cylinder(), palette::GoldDark, {-0.82f, 0, 8.4f},
          {3.4f, 0.1f, 3.4f}, {0, 0, 90});
  Node* price = Empty(*face, "Price", {-2.5f, 0, -2.8f});
  auto* text = price->AddComponent<engine::ui::TextMesh>();
  text->fontSize = 64;
  text->characterSize = 0.14f;
  text->color = palette::Panel;
  site->Lock = sign;
  site->Locktext = text;
  // Just the board's renderer is handed over, so a swap between the two materials below recolours
  // the board and leaves posts, rim and coin alone.
  site->LockMeshRender = board->GetComponent<engine::MeshRenderer>();
  site->LockTexture = SolidMaterial(palette::Accent);
  site->LockTextureGray = SolidMaterial(palette::Locked);
  sign->SetActive(false);

  // Empty nodes that only supply positions. They are children of the frame, so they move with the
  // site.
  site->LockPoint = Empty(*frame, "LockPoint", {18.0f, 12.0f, 0});
  site->RuntimePoint = Empty(*frame, "RuntimePoint", {kMidX - 20.0f, 22.0f, 0});
  site->CompletePoint = Empty(*frame, "CompletePoint", {14.0f, 18.0f, 0});

  // The tilt by -90 degrees about x points the emitter upwards. The emitter plays on awake, so the
  // node is hidden until the effect is wanted.
  Node* sparkle = Empty(*frame, "Completeff", {kMidX - 20.0f, 12.0f, 0}, {-90, 0, 0});
  sparkle->AddComponent<engine::particles::ParticleEmitter>(Sparkle());
  sparkle->SetActive(false);
  site->Completeff = sparkle;

  Node* confetti = Empty(*frame, "Unlockeff", {kMidX - 30.0f, 6.0f, 0});
  const Color colours[] = {palette::Candy, palette::Lemon, palette::Mint, palette::Sky};
  // An emitter has one start colour, so four colours take four emitters, at z = -24, -8, 8 and 24.
  // Their shared parent shows or hides them together.
  for (int i = 0; i < 4; ++i) {
    Node* shot = Empty(*confetti, "Shot" + std::to_string(i),
                       {0, 0, -24.0f + 16.0f * static_cast<float>(i)}, {-90, 0, 0});
    shot->AddComponent<engine::particles::ParticleEmitter>(Confetti(colours[i]));
  }
  confetti->SetActive(false);
  site->Unlockeff = confetti;
  return root;
}

// Builds the cloud cover as one merged mesh. Sizes and places come from the loop index, not from a
// random source, so the clouds look the same on every run.
std::unique_ptr<Node> MakeBuildMask() {
  auto root = std::make_unique<Node>("Mask");
  // A flat deck of cloud over the locked coast, puffs along its near edge and scattered on it.
  constexpr float kNear = 70.0f, kFar = -520.0f, kLeft = -130.0f, kRight = 180.0f;
  constexpr Color kCloud = Color::FromHex(0xF4F8FB);
  constexpr Color kCloudShade = Color::FromHex(0xDCE7EF);
  Merged m;
  // The slab reaches from z = -520 to 58 and stops 12 short of kNear, so its straight edge stays
  // hidden behind the puffs.
  m.Add(Mesh::Box(), kCloudShade, {(kLeft + kRight) * 0.5f, 9.0f, (kNear + kFar) * 0.5f - 6.0f},
        {kRight - kLeft, 2.0f, kNear - kFar - 12.0f});
  // Puffs are spread evenly from x = -122 to 172, about 17.3 apart. The smallest, with r = 14, is
  // 18.2 wide, so neighbours still overlap. Moving the centre back by r * 0.5 lines their fronts
  // up at kNear, whatever their size.
  for (int i = 0; i < 18; ++i) {
    const float x = kLeft + 8.0f + static_cast<float>(i) * (kRight - kLeft - 16.0f) / 17.0f;
    const float r = 14.0f + static_cast<float>((i * 7) % 5) * 2.5f;
    m.Add(Mesh::Sphere(), kCloud, {x, 10.0f + r * 0.2f, kNear - r * 0.5f}, {r * 1.3f, r * 0.8f, r});
    m.Add(Mesh::Sphere(), kCloudShade, {x + 6.0f, 9.0f, kNear - r * 0.9f - 6.0f},
          {r * 1.1f, r * 0.6f, r * 0.9f});
  }
  // The remainders scatter the puffs without visible rows. For i = 3, x = -130 + 15 + 159 = 44, z
  // = 70 - 40 - 111 = -81 and r = 28.
  for (int i = 0; i < 30; ++i) {
    const float x = kLeft + 15.0f + static_cast<float>((i * 53) % 280);
    const float z = kNear - 40.0f - static_cast<float>((i * 37) % 540);
    const float r = 16.0f + static_cast<float>(i % 4) * 4.0f;
    m.Add(Mesh::Sphere(), kCloud, {x, 10.0f, z}, {r * 1.4f, r * 0.5f, r});
  }
  m.Into(*root, "Clouds");
  return root;
}

// Adds the holder to the scene, which then owns it. Build starts as an empty parent, and no
// construction site is made here; the cloud mask is built at once.
void AddBuildSite(Node& sceneRoot) {
  Node* holder = sceneRoot.CreateChild(Orvane::SceneBuildLock::kName);
  auto* site = holder->AddComponent<Orvane::SceneBuildLock>();
  site->Build = holder->CreateChild("Build");
  site->mMask = holder->AddChild(MakeBuildMask());
  // Until the scene root places it, the mask covers every park slot but the first.
  site->mMask->SetPosition({0, 0, Orvane::SceneBuildLock::Mul[1]});
}

// Passes MakeBuildLock itself rather than a finished tree, so nothing is built at registration.
// Call it before anything asks for this path, which is put together from the SceneBuildLock
// constants to stay in step with them.
void RegisterBuildSitePrefabs() {
  engine::Resources::RegisterPrefab(
      std::string(Orvane::SceneBuildLock::kFolder) + "/" + Orvane::SceneBuildLock::kName,
      MakeBuildLock);
}

}  // namespace content::harbour
