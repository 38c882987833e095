#include "content/harbour/Boats.h"

#include <string>

#include "content/harbour/Builder.h"
#include "content/harbour/HarbourLayout.h"
#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "scene/port/SceneBoatModel.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Vector3;

struct BoatLook {
  int id;
  int seats;
  float length;
  float width;
  // Where the hull's middle lies along z from the berth point: big boats stop a little short
  // of the middle of the piers they take.
  float centerZ;
  Color stripe;
  Color cabin;
  int decks;  // 1 small boat, 2 ferry, 3 liner
};

constexpr BoatLook kBoats[] = {
    {104001, 3, 9.0f, 4.2f, 0.0f, palette::StripeRed, palette::Hull, 1},
    {104002, 4, 10.0f, 4.6f, 0.0f, palette::StripeBlue, palette::Hull, 1},
    {104003, 6, 11.0f, 5.0f, 0.0f, palette::Lemon, palette::Hull, 1},
    {104011, 10, 16.0f, 6.0f, 0.7f, palette::Mint, palette::Hull, 2},
    {104012, 14, 18.0f, 6.4f, 0.7f, palette::Lilac, palette::Hull, 2},
    {104021, 20, 26.0f, 7.2f, 4.0f, palette::StripeRed, palette::Hull, 3},
};

// A hull of the given length and width, bow at -z, deck at y = 1.2 above the waterline.
std::shared_ptr<const Mesh> Hull(float length, float width) {
  engine::MeshBuilder b;
  const float w = width * 0.5f, k = width * 0.3f, L = length * 0.5f, s = -L + length * 0.3f;
  const float top = 1.2f, bottom = -0.6f;
  const Vector3 tl{-w, top, L}, tr{w, top, L}, sl{-w, top, s}, sr{w, top, s}, bow{0, top, -L};
  const Vector3 btl{-k, bottom, L - 0.4f}, btr{k, bottom, L - 0.4f}, bsl{-k, bottom, s};
  const Vector3 bsr{k, bottom, s}, bbow{0, bottom, -L + 0.8f};
  const Color c = Color::white();
  b.AddFlatQuad(tl, tr, sr, sl, c);      // deck
  b.AddFlatTriangle(sl, sr, bow, c);     // fore deck
  b.AddFlatQuad(tr, tl, btl, btr, c);    // stern
  b.AddFlatQuad(sl, bsl, btl, tl, c);    // port side
  b.AddFlatQuad(tr, btr, bsr, sr, c);    // starboard side
  b.AddFlatQuad(bow, bbow, bsl, sl, c);  // port bow
  b.AddFlatQuad(sr, bsr, bbow, bow, c);  // starboard bow
  b.AddFlatQuad(btl, bsl, bsr, btr, c);  // bottom
  b.AddFlatTriangle(bsl, bbow, bsr, c);  // bottom at the bow
  return b.Build("Hull" + std::to_string(static_cast<int>(length * 10)));
}

void AddWake(Node& effect, Vector3 at, float width, float yaw, float size) {
  Node* n = Empty(effect, "Foam", at, {0, yaw, 0});
  engine::particles::EmitterSettings foam;
  foam.playOnAwake = false;
  foam.startLifetime = 1.4f;
  foam.startSpeed = 3.0f;
  foam.startSize = size;
  foam.startColor = Color{1.0f, 1.0f, 1.0f, 0.75f};
  foam.rateOverTime = 12.0f;
  foam.spreadAngle = 22.0f + width;
  foam.endSizeFactor = 2.4f;
  foam.endAlphaFactor = 0.0f;
  foam.maxParticles = 40;
  n->AddComponent<engine::particles::ParticleEmitter>(foam);
}

std::unique_ptr<Node> Build(const BoatLook& look) {
  auto root = std::make_unique<Node>(std::to_string(look.id));
  auto* model = root->AddComponent<Orvane::SceneBoatModel>();
  Node* body = Empty(*root, "Body", {0, 0, look.centerZ});
  // The hull is its own mesh (one per size); the rest merges into one mesh per boat.
  body->CreateChild("Hull")->AddComponent<engine::MeshRenderer>(Hull(look.length, look.width),
                                                                SolidMaterial(palette::Hull));
  Merged parts;
  const float L = look.length, W = look.width;
  parts.Add(Mesh::Box(), look.stripe, {0, 0.85f, L * 0.12f}, {W + 0.06f, 0.3f, L * 0.72f});
  // Wheelhouse at the stern, benches of seats along the deck towards the bow.
  const float houseZ = L * 0.5f - 1.6f;
  parts.Add(Mesh::Box(), look.cabin, {0, 2.0f, houseZ}, {W * 0.62f, 1.6f, 2.4f});
  parts.Add(Mesh::Box(), look.stripe, {0, 2.9f, houseZ}, {W * 0.72f, 0.24f, 2.8f});
  parts.Add(Mesh::Box(), palette::Sky, {0, 2.2f, houseZ - 1.22f}, {W * 0.5f, 0.55f, 0.06f});
  parts.Add(Mesh::Cylinder(), palette::Lemon, {0, 3.45f, houseZ + 0.4f}, {0.6f, 0.4f, 0.6f});
  parts.Add(Mesh::Cylinder(), look.stripe, {0, 3.9f, houseZ + 0.4f}, {0.64f, 0.08f, 0.64f});
  // Ferries and the liner carry their visitors on the roof of a white deckhouse, one storey
  // per extra deck, with a band of windows round each storey.
  const float z0 = -L * 0.5f + 3.0f, z1 = houseZ - 1.4f;
  constexpr float kStorey = 1.4f;
  for (int d = 1; d < look.decks; ++d) {
    const float y = 1.2f + (static_cast<float>(d) - 0.5f) * kStorey;
    parts.Add(Mesh::Box(), palette::Hull, {0, y, (z0 + z1) * 0.5f}, {W * 0.76f, kStorey, z1 - z0});
    parts.Add(Mesh::Box(), palette::Sky, {0, y + 0.15f, (z0 + z1) * 0.5f},
              {W * 0.78f, 0.45f, (z1 - z0) * 0.9f});
  }
  // Rails along the sides.
  for (float x : {-W * 0.5f + 0.1f, W * 0.5f - 0.1f})
    parts.Add(Mesh::Box(), palette::Ink, {x, 1.65f, L * 0.05f}, {0.08f, 0.08f, L * 0.72f});
  parts.Into(*body, "Trim", "BoatTrim" + std::to_string(look.id));

  // Seats: the visitors stand on deck in rows of two, facing the bow.
  const int rows = (look.seats + 1) / 2;
  const float deckY = 1.2f + static_cast<float>(look.decks - 1) * kStorey;
  const float front = look.decks > 1 ? z0 + 1.0f : -L * 0.5f + 2.6f;
  const float back = look.decks > 1 ? z1 - 1.0f : houseZ - 1.8f;
  const float across = look.decks > 1 ? W * 0.22f : W * 0.2f;
  for (int i = 0; i < look.seats; ++i) {
    const int row = i / 2;
    const float t = rows > 1 ? static_cast<float>(row) / static_cast<float>(rows - 1) : 0.5f;
    const float z = front + (back - front) * t;
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * across;
    model->Role.push_back(Empty(*body, "Seat" + std::to_string(i), {x, deckY, z}, {0, 180, 0}));
  }
  Node* effect = Empty(*root, "Effect", {0, 0, look.centerZ});
  AddWake(*effect, {-W * 0.3f, 0.05f, L * 0.5f}, W, 0.0f, 1.2f + W * 0.1f);
  AddWake(*effect, {W * 0.3f, 0.05f, L * 0.5f}, W, 0.0f, 1.2f + W * 0.1f);
  AddWake(*effect, {0, 0.05f, -L * 0.5f}, W, 180.0f, 0.9f);
  model->Effect = effect;
  return root;
}

}  // namespace

std::unique_ptr<Node> MakeBoat(int boatID) {
  for (const BoatLook& look : kBoats)
    if (look.id == boatID) return Build(look);
  return Build(kBoats[0]);
}

void RegisterBoatPrefabs() {
  for (const BoatLook& look : kBoats) {
    const int id = look.id;
    engine::Resources::RegisterPrefab("Objs/" + std::to_string(id), [id] { return MakeBoat(id); });
  }
}

}  // namespace content::harbour
