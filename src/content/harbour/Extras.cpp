/*
 * Builds the models of the managers and of the park decorations, and registers a prefab for each.
 * A manager stays a tree of separate parts, because its arm is animated and its materials are
 * switched between normal and grey. A decoration does not move, so its parts go through Merged
 * into one mesh. The prefab factories capture just a number and build a new model when they are
 * called.
 */
#include "content/harbour/Extras.h"

#include <string>

#include "config/OVGameConfig.h"
#include "content/harbour/Builder.h"
#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "economy/OVDecoration.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "scene/decor/SceneManagerModel.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Vector3;

struct ManagerLook {
  int model;
  Color coat;
  Color trousers;
  Color hat;
  int hatKind;  // 0 captain's cap, 1 straw hat, 2 helmet, 3 top hat
};

// The first row doubles as the fallback look in MakeManager, and RegisterExtraPrefabs makes one
// prefab per row.
constexpr ManagerLook kManagers[] = {
    {105001, palette::Hull, palette::StripeBlue, palette::StripeBlue, 0},
    {105002, palette::StripeRed, palette::Ink, palette::Lemon, 1},
    {105003, Color::FromHex(0xFF9F43), palette::StripeBlue, palette::Lemon, 2},
    {105004, palette::Lilac, palette::Ink, palette::Ink, 3},
};

}  // namespace

// An unknown model number gets the look of the first row, but the root is still named after the
// number that was asked for.
std::unique_ptr<Node> MakeManager(int model) {
  const ManagerLook* look = &kManagers[0];
  for (const auto& m : kManagers)
    if (m.model == model) look = &m;
  auto root = std::make_unique<Node>(std::to_string(model));
  AddShadow(*root, 1.8f);
  // A round podium sets a manager apart from the visitors.
  AddPart(*root, "Podium", Mesh::Cylinder(), palette::Gold, {0, 0.2f, 0}, {2.4f, 0.2f, 2.4f});
  // The podium's centre is at 0.2, half its height, so 0.4 stands the figure on its top.
  Node* figure = Empty(*root, "Figure", {0, 0.4f, 0});
  // Parts listed here can turn grey. The shadow and the podium are left out and keep their
  // colours.
  std::vector<Node*> parts;
  parts.push_back(AddPart(*figure, "LegL", Mesh::Capsule(), look->trousers, {-0.25f, 0.6f, 0},
                          {0.42f, 0.6f, 0.42f}));
  parts.push_back(AddPart(*figure, "LegR", Mesh::Capsule(), look->trousers, {0.25f, 0.6f, 0},
                          {0.42f, 0.6f, 0.42f}));
  parts.push_back(
      AddPart(*figure, "Torso", Mesh::Capsule(), look->coat, {0, 1.75f, 0}, {1.05f, 0.65f, 0.8f}));
  parts.push_back(
      AddPart(*figure, "Head", Mesh::Sphere(), palette::Skin, {0, 2.85f, 0}, {0.9f, 0.9f, 0.9f}));
  parts.push_back(AddPart(*figure, "ArmL", Mesh::Capsule(), look->coat, {-0.65f, 1.7f, 0},
                          {0.3f, 0.45f, 0.3f}, {0, 0, -10}));
  // This node is the shoulder joint. The arm's centre lies 0.42 along its y axis, so turning the
  // joint swings the arm about its end and not about its middle.
  Node* wave = Empty(*figure, "Wave", {0.62f, 2.2f, 0});
  parts.push_back(
      AddPart(*wave, "ArmR", Mesh::Capsule(), look->coat, {0, 0.42f, 0}, {0.3f, 0.45f, 0.3f}));
  // Hat parts join the list as well, so they change colour with the figure. Kind 3 is handled by
  // the default branch.
  switch (look->hatKind) {
    case 0:
      parts.push_back(AddPart(*figure, "Cap", Mesh::Cylinder(), look->hat, {0, 3.3f, 0},
                              {0.95f, 0.12f, 0.95f}));
      parts.push_back(AddPart(*figure, "Badge", Mesh::Sphere(), palette::Gold, {0, 3.3f, 0.45f},
                              {0.2f, 0.2f, 0.1f}));
      break;
    case 1:
      parts.push_back(
          AddPart(*figure, "Brim", Mesh::Cylinder(), look->hat, {0, 3.2f, 0}, {1.5f, 0.04f, 1.5f}));
      parts.push_back(AddPart(*figure, "Crown", Mesh::Cylinder(), look->hat, {0, 3.38f, 0},
                              {0.8f, 0.18f, 0.8f}));
      break;
    case 2:
      parts.push_back(
          AddPart(*figure, "Helmet", Mesh::Sphere(), look->hat, {0, 3.2f, 0}, {1.0f, 0.7f, 1.0f}));
      break;
    default:
      parts.push_back(AddPart(*figure, "Brim", Mesh::Cylinder(), look->hat, {0, 3.22f, 0},
                              {1.2f, 0.04f, 1.2f}));
      parts.push_back(AddPart(*figure, "Crown", Mesh::Cylinder(), look->hat, {0, 3.65f, 0},
                              {0.75f, 0.42f, 0.75f}));
      break;
  }
  auto* player = root->AddComponent<engine::animation::AnimationPlayer>();
  // The track path is relative to the root and must match the node names Figure and Wave. The clip
  // swings 30 degrees back and forth twice in 1.2 seconds, and its first and last keys are equal
  // so that the loop closes without a jump.
  player->AddClip(MakeClip("wave", 1.2f, true,
                           {Keys("Figure/Wave")
                                .Rot(0, {0, 0, 150})
                                .Rot(0.3f, {0, 0, 120})
                                .Rot(0.6f, {0, 0, 150})
                                .Rot(0.9f, {0, 0, 120})
                                .Rot(1.2f, {0, 0, 150})}));
  auto* switcher = root->AddComponent<Orvane::SceneManagerModel>();
  switcher->animator = player;
  // The three lists run in parallel: index i holds a renderer, its normal material and its grey
  // one. The renderer is used unchecked, so a node without a MeshRenderer must not be put in
  // parts.
  for (Node* part : parts) {
    auto* r = part->GetComponent<engine::MeshRenderer>();
    switcher->meshRenderer.push_back(r);
    switcher->materials.push_back(r->GetMaterial());
    switcher->materials_Gray.push_back(SolidMaterial(palette::Locked));
  }
  return root;
}

// The number is cast straight to the enum. A value with no case below still returns a named root,
// whose Model child has no renderer because Merged::Into skips an empty builder.
std::unique_ptr<Node> MakeDecoration(int type) {
  using T = Orvane::OVGameConfig::DecorationType;
  const auto kind = static_cast<T>(type);
  auto root = std::make_unique<Node>(std::string(Orvane::OVDecoration::TypeName(kind)));
  Merged m;
  switch (kind) {
    case T::balloon: {
      // A bunch of balloons on strings tied to a little weight.
      const Color colours[] = {palette::Candy, palette::Lemon, palette::Mint, palette::Sky,
                               palette::Lilac};
      const Vector3 tops[] = {{0, 6.2f, 0},
                              {-1.1f, 5.6f, 0.4f},
                              {1.0f, 5.7f, -0.3f},
                              {0.3f, 5.2f, 1.0f},
                              {-0.4f, 5.0f, -1.0f}};
      m.Add(Mesh::Box(), palette::Ink, {0, 0.3f, 0}, {0.8f, 0.6f, 0.8f});
      for (int i = 0; i < 5; ++i) {
        // Strings start on top of the weight, at 0.6, and stop 0.8 below a balloon's centre. A
        // balloon is 1.7 high, so its underside is 0.85 down and the string ends just inside it.
        m.Beam({0, 0.6f, 0}, tops[i] - Vector3{0, 0.8f, 0}, 0.05f, palette::Hull);
        m.Add(Mesh::Sphere(), colours[i], tops[i], {1.4f, 1.7f, 1.4f});
      }
      AddShadow(*root, 1.6f);
      break;
    }
    case T::icecreamCar: {
      m.Add(Mesh::Box(), palette::Hull, {0, 1.5f, 0}, {3.0f, 2.0f, 5.0f});
      // The band is 0.05 wider and longer than the body, so it stands out by 0.025 on the sides
      // instead of sharing their faces.
      m.Add(Mesh::Box(), palette::Candy, {0, 1.0f, 0}, {3.05f, 0.5f, 5.05f});
      m.Add(Mesh::Box(), palette::Sky, {1.52f, 1.9f, 0.4f}, {0.05f, 0.9f, 2.4f});
      // Wheels are cylinders turned 90 degrees about z, which lays their axis across the car.
      for (float z : {-1.6f, 1.6f})
        for (float x : {-1.4f, 1.4f})
          m.Add(Mesh::Cylinder(), palette::Ink, {x, 0.5f, z}, {1.0f, 0.15f, 1.0f}, {0, 0, 90});
      m.Add(Mesh::Cone(), palette::Lemon, {0, 3.3f, 0.6f}, {0.9f, 1.2f, 0.9f}, {180, 0, 0});
      m.Add(Mesh::Sphere(), palette::Candy, {0, 4.1f, 0.6f}, {1.1f, 1.1f, 1.1f});
      m.Add(Mesh::Sphere(), palette::Mint, {0, 4.8f, 0.6f}, {0.8f, 0.8f, 0.8f});
      AddShadow(*root, 4.6f);
      break;
    }
    case T::autoSaleBox: {
      m.Add(Mesh::Box(), palette::StripeBlue, {0, 1.6f, 0}, {2.2f, 3.2f, 1.6f});
      m.Add(Mesh::Box(), palette::Sky, {-0.2f, 2.0f, 0.82f}, {1.3f, 1.8f, 0.05f});
      // The rows sit at heights 2.5, 2.0 and 1.5, inside the window's span of 1.1 to 2.9 and
      // slightly in front of its pane.
      for (int i = 0; i < 3; ++i) {
        const Color c = i == 0 ? palette::StripeRed : (i == 1 ? palette::Lemon : palette::Mint);
        m.Add(Mesh::Box(), c, {-0.2f, 2.5f - 0.5f * static_cast<float>(i), 0.86f},
              {1.0f, 0.22f, 0.05f});
      }
      m.Add(Mesh::Box(), palette::Hull, {0.75f, 1.9f, 0.84f}, {0.35f, 0.8f, 0.05f});
      AddShadow(*root, 2.6f);
      break;
    }
    case T::hotballoon: {
      m.Add(Mesh::Sphere(), palette::StripeRed, {0, 9.0f, 0}, {5.2f, 6.0f, 5.2f});
      m.Add(Mesh::Cylinder(), palette::Lemon, {0, 9.0f, 0}, {5.25f, 0.5f, 5.25f});
      m.Add(Mesh::Cone(), palette::StripeRed, {0, 5.8f, 0}, {3.4f, 1.8f, 3.4f}, {180, 0, 0});
      m.Add(Mesh::Box(), palette::Wood, {0, 3.3f, 0}, {1.6f, 1.1f, 1.6f});
      // Ropes run from the basket's corners and spread by a factor of 1.6, from 0.7 to 1.12 off
      // the axis, to meet the wider envelope.
      for (float x : {-0.7f, 0.7f})
        for (float z : {-0.7f, 0.7f})
          m.Beam({x, 3.8f, z}, {x * 1.6f, 5.4f, z * 1.6f}, 0.06f, palette::Ink);
      // Tethered to a stake on the ground.
      m.Beam({0, 0.2f, 0}, {0, 2.8f, 0}, 0.06f, palette::Ink);
      // The stake's top is at 0.3 and the basket's underside at 2.75, so the tether from 0.2 to
      // 2.8 ends inside both and shows no gap.
      m.Add(Mesh::Box(), palette::WoodDark, {0, 0.15f, 0}, {0.6f, 0.3f, 0.6f});
      AddShadow(*root, 4.0f);
      break;
    }
  }
  m.Into(*root, "Model");
  return root;
}

void RegisterExtraPrefabs() {
  for (const auto& look : kManagers) {
    const int model = look.model;
    engine::Resources::RegisterPrefab("Objs/" + std::to_string(model),
                                      [model] { return MakeManager(model); });
  }
  // The numbers 0 to 3 are taken as the enum's values. The lambda copies t because it is called
  // after the loop has moved on.
  for (int t = 0; t < 4; ++t) {
    const auto name =
        Orvane::OVDecoration::TypeName(static_cast<Orvane::OVGameConfig::DecorationType>(t));
    engine::Resources::RegisterPrefab("Objs/" + std::string(name),
                                      [t] { return MakeDecoration(t); });
  }
}

}  // namespace content::harbour
