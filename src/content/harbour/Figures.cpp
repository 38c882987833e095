/*
 * Builds the park visitors: jointed figures in six looks, their animation clips, and the separate
 * holder that carries the visitor's behaviour and speed-up trail. A look is made of limbs on joint
 * nodes plus one merged mesh for torso, head and headwear. The clips find the joints by node path,
 * so the names used in MakeVisitorLook and FigureClips must agree. Clips and trunk meshes are
 * built once and shared between figures.
 */
#include "content/harbour/Figures.h"

#include <fmt/format.h>

#include "content/harbour/Builder.h"
#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/resources/Resources.h"
#include "scene/effects/ParticleControll.h"
#include "scene/figures/CustomerAni.h"
#include "scene/figures/SceneCustomer.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Vector3;

// Hips, shoulders and the parts' sizes, for a figure kVisitorHeight tall.
constexpr float kHip = 1.05f;
constexpr float kShoulderY = 0.85f;  // above the hips
// Sideways offsets are given for the right side and negated for the left.
constexpr float kShoulderX = 0.52f;
constexpr float kLegX = 0.2f;

// Indexed by look, so it needs an entry for each of the six looks.
const Color kTrousers[6] = {Color::FromHex(0x3A4A6B), Color::FromHex(0x5B4636),
                            Color::FromHex(0x3A3F4B), Color::FromHex(0x4C5A7A),
                            Color::FromHex(0x6B4F3A), Color::FromHex(0x2F4858)};

// The hat or hair of a look, in the head's frame.
void AddHeadwear(Merged& m, const engine::Matrix4x4& head, int look) {
  // Positions are measured from the centre of the head, a ball 0.78 across, so its crown is at y =
  // 0.39. Look 5 takes the default branch.
  switch (look) {
    case 0:
      m.Add(head, Mesh::Cylinder(), palette::StripeBlue, {0, 0.34f, 0}, {0.78f, 0.1f, 0.78f});
      m.Add(head, Mesh::Box(), palette::StripeBlue, {0, 0.3f, 0.4f}, {0.6f, 0.06f, 0.3f});
      break;
    case 1:
      m.Add(head, Mesh::Sphere(), palette::WoodDark, {0, 0.14f, -0.06f}, {0.86f, 0.62f, 0.86f});
      break;
    case 2:
      m.Add(head, Mesh::Cone(), palette::Candy, {0, 0.62f, 0}, {0.7f, 0.6f, 0.7f});
      m.Add(head, Mesh::Sphere(), palette::Lemon, {0, 0.95f, 0}, {0.2f, 0.2f, 0.2f});
      break;
    case 3:
      m.Add(head, Mesh::Sphere(), palette::Ink, {0, 0.16f, -0.1f}, {0.84f, 0.6f, 0.84f});
      m.Add(head, Mesh::Sphere(), palette::Ink, {0, 0.5f, -0.22f}, {0.36f, 0.36f, 0.36f});
      break;
    case 4:
      m.Add(head, Mesh::Cylinder(), palette::Lemon, {0, 0.36f, 0}, {0.92f, 0.08f, 0.92f});
      break;
    default:
      m.Add(head, Mesh::Sphere(), palette::GoldDark, {0, 0.14f, -0.08f}, {0.86f, 0.6f, 0.86f});
      m.Add(head, Mesh::Box(), palette::Lilac, {0, 0.4f, -0.1f}, {0.56f, 0.2f, 0.2f});
      break;
  }
}

// The joint sits at the limb's top and the capsule hangs below it, so turning the joint swings the
// limb from hip or shoulder. The capsule is two units tall before scaling, hence the half length:
// a leg of 1.05 gets a y scale of 0.525, is centred 0.525 below the hip and reaches the ground.
Node* Limb(Node& parent, const std::string& name, Vector3 pivot, Color color, float length,
           float thickness) {
  Node* joint = Empty(parent, name, pivot);
  AddPart(*joint, "Part", Mesh::Capsule(), color, {0, -length * 0.5f, 0},
          {thickness, length * 0.5f, thickness});
  return joint;
}

std::vector<std::shared_ptr<const engine::animation::AnimationClip>> FigureClips() {
  using engine::animation::AnimationClip;
  // The list is built on the first call. Later calls copy the vector of pointers, so figures play
  // the same clip objects.
  static const auto clips = [] {
    std::vector<std::shared_ptr<const AnimationClip>> list;
    const Vector3 body{0, kHip, 0};
    // A brisk walk: visitors cover the harbour's long roads in the simulation's trip time.
    const float w = 0.5f;
    // Arms swing against the legs: the left arm is at -28 degrees while the left leg is at 32. The
    // body rises twice per cycle, at 0.125 and 0.375 seconds, once for each step. First and last
    // keys match so that the loop is seamless.
    list.push_back(MakeClip(
        "walk", w, true,
        {Keys("LegL").Rot(0, {32, 0, 0}).Rot(w * 0.5f, {-32, 0, 0}).Rot(w, {32, 0, 0}),
         Keys("LegR").Rot(0, {-32, 0, 0}).Rot(w * 0.5f, {32, 0, 0}).Rot(w, {-32, 0, 0}),
         Keys("Body/ArmL").Rot(0, {-28, 0, -4}).Rot(w * 0.5f, {28, 0, -4}).Rot(w, {-28, 0, -4}),
         Keys("Body/ArmR").Rot(0, {28, 0, 4}).Rot(w * 0.5f, {-28, 0, 4}).Rot(w, {28, 0, 4}),
         Keys("Body")
             .Pos(0, body)
             .Pos(w * 0.25f, body + Vector3{0, 0.08f, 0})
             .Pos(w * 0.5f, body)
             .Pos(w * 0.75f, body + Vector3{0, 0.08f, 0})
             .Pos(w, body)}));
    // Clips with a single key at time 0 hold a pose and need no loop.
    list.push_back(MakeClip("idle", 1.0f, false,
                            {Keys("LegL").Rot(0, {0, 0, 0}), Keys("LegR").Rot(0, {0, 0, 0}),
                             Keys("Body/ArmL").Rot(0, {0, 0, -8}),
                             Keys("Body/ArmR").Rot(0, {0, 0, 8}), Keys("Body").Pos(0, body)}));
    // Seated: hips on the seat (the figure's origin), legs forward, hands on the knees.
    const Vector3 seated{0, 0.12f, 0};
    // The legs are children of the root and not of Body, so lowering the body does not take them
    // along; seated clips move both hips to 0.12 themselves. A turn of -90 degrees about x brings
    // a hanging leg forward.
    list.push_back(MakeClip("car", 1.0f, false,
                            {Keys("LegL").Pos(0, {-kLegX, 0.12f, 0}).Rot(0, {-90, 0, 0}),
                             Keys("LegR").Pos(0, {kLegX, 0.12f, 0}).Rot(0, {-90, 0, 0}),
                             Keys("Body/ArmL").Rot(0, {-55, 0, -6}),
                             Keys("Body/ArmR").Rot(0, {-55, 0, 6}), Keys("Body").Pos(0, seated)}));
    // The same seat as in the car, with the arms spread 30 degrees to the sides.
    list.push_back(MakeClip("wheel", 1.0f, false,
                            {Keys("LegL").Pos(0, {-kLegX, 0.12f, 0}).Rot(0, {-90, 0, 0}),
                             Keys("LegR").Pos(0, {kLegX, 0.12f, 0}).Rot(0, {-90, 0, 0}),
                             Keys("Body/ArmL").Rot(0, {-20, 0, -30}),
                             Keys("Body/ArmR").Rot(0, {-20, 0, 30}), Keys("Body").Pos(0, seated)}));
    // Astride a horse: legs apart down its flanks, one hand up.
    list.push_back(
        MakeClip("horse", 1.0f, false,
                 {Keys("LegL").Pos(0, {-kLegX, 0.12f, 0}).Rot(0, {-25, 0, -38}),
                  Keys("LegR").Pos(0, {kLegX, 0.12f, 0}).Rot(0, {-25, 0, 38}),
                  Keys("Body/ArmL").Rot(0, {-60, 0, 0}), Keys("Body/ArmR").Rot(0, {180, 0, -10}),
                  Keys("Body").Pos(0, seated)}));
    // Hands up on the coaster.
    list.push_back(
        MakeClip("coaster", 1.0f, false,
                 {Keys("LegL").Pos(0, {-kLegX, 0.12f, 0}).Rot(0, {-90, 0, 0}),
                  Keys("LegR").Pos(0, {kLegX, 0.12f, 0}).Rot(0, {-90, 0, 0}),
                  Keys("Body/ArmL").Rot(0, {180, 0, 12}), Keys("Body/ArmR").Rot(0, {180, 0, -12}),
                  Keys("Body").Pos(0, seated)}));
    return list;
  }();
  return clips;
}

}  // namespace

std::unique_ptr<Node> MakeVisitorLook(int look) {
  // Wraps any number into 0 to 5, negative ones included, before it is used as an index: 7 becomes
  // 1, and -1 becomes -1 + 6 = 5.
  look = ((look % 6) + 6) % 6;
  auto root = std::make_unique<Node>(fmt::format("106{:03d}", look + 1));
  // The parts are drawn 2.7 tall; the look stands kVisitorHeight tall.
  constexpr float kScale = kVisitorHeight / 2.7f;
  // The scale is on the root, so the sizes below and the positions in the clips stay in the same
  // 2.7-unit drawing.
  root->SetLocalScale({kScale, kScale, kScale});
  const Color shirt = palette::Shirts[look];
  // Looks 2 and 5 get the darker skin.
  const Color skin = look % 3 == 2 ? palette::SkinDark : palette::Skin;
  AddShadow(*root, 1.1f);
  Limb(*root, "LegL", {-kLegX, kHip, 0}, kTrousers[look], 1.05f, 0.36f);
  Limb(*root, "LegR", {kLegX, kHip, 0}, kTrousers[look], 1.05f, 0.36f);
  Node* body = Empty(*root, "Body", {0, kHip, 0});
  // Torso, head and headwear move as one: one mesh per look.
  Merged trunk;
  trunk.Add(Mesh::Capsule(), shirt, {0, 0.48f, 0}, {0.86f, 0.52f, 0.68f});
  // The head's centre is 1.28 above the hips, which is 2.33 above the ground; half a head more
  // gives 2.72, about the drawn height.
  const engine::Matrix4x4 head = Trs({0, 1.28f, 0}, Vector3::zero(), Vector3::one());
  trunk.Add(head, Mesh::Sphere(), skin, {0, 0, 0}, {0.78f, 0.78f, 0.78f});
  AddHeadwear(trunk, head, look);
  // Shirt, skin and headwear colours are baked into the mesh, so the key must include the look.
  // Otherwise the first look built would appear on the others.
  trunk.Into(*body, "Trunk", "VisitorTrunk" + std::to_string(look));
  // Arms hang from Body, unlike the legs, so they follow its bob.
  Limb(*body, "ArmL", {-kShoulderX, kShoulderY, 0}, shirt, 0.78f, 0.26f);
  Limb(*body, "ArmR", {kShoulderX, kShoulderY, 0}, shirt, 0.78f, 0.26f);
  auto* player = root->AddComponent<engine::animation::AnimationPlayer>();
  // The clips are added first so that "idle" is there to be played.
  for (const auto& clip : FigureClips()) player->AddClip(clip);
  player->Play("idle");
  return root;
}

std::unique_ptr<Node> MakeCustomerHolder() {
  auto root = std::make_unique<Node>("Customer");
  // The speed-up trail: little puffs kicked up behind the feet while the game runs faster.
  Node* trail = Empty(*root, "SpeedUp", {0, 0.35f, -0.5f}, {0, 180, 0});
  engine::particles::EmitterSettings puff;
  puff.playOnAwake = false;
  puff.startLifetime = 0.35f;
  puff.startSpeed = 2.0f;
  puff.startSize = 0.7f;
  puff.startColor = Color{1.0f, 1.0f, 1.0f, 0.8f};
  // At 10 puffs a second living 0.35 seconds, about 4 exist at once, well under the cap of 8.
  puff.rateOverTime = 10.0f;
  puff.spreadAngle = 35.0f;
  puff.endSizeFactor = 1.8f;
  puff.endAlphaFactor = 0.0f;
  puff.maxParticles = 8;
  trail->AddComponent<engine::particles::ParticleEmitter>(puff);
  auto* speedUp = trail->AddComponent<Orvane::ParticleControll>();
  // The trail starts switched off, and CustomerAni receives its control below.
  trail->SetActive(false);
  auto* ani = root->AddComponent<Orvane::CustomerAni>();
  ani->speedUpEffect = speedUp;
  auto* figure = root->AddComponent<Orvane::SceneCustomer>();
  figure->m_customerAni = ani;
  return root;
}

void RegisterFigurePrefabs() {
  engine::Resources::RegisterPrefab("Objs/Customer", MakeCustomerHolder);
  // These names follow the same pattern as the roots in MakeVisitorLook, 106001 to 106006. The
  // loop count must match the wrap by six there, or looks would repeat or be left out.
  for (int look = 0; look < 6; ++look) {
    engine::Resources::RegisterPrefab(fmt::format("Objs/106{:03d}", look + 1),
                                      [look] { return MakeVisitorLook(look); });
  }
}

}  // namespace content::harbour
