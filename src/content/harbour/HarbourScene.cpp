/*
 * Assembles the harbour scene: static scenery gathered into merged meshes, the camera and sun, the
 * path graph, and the view components with their node numbers and marker points. BuildHarbour is
 * the entry and calls the builders above it for the world, the port and the parks. The drawn roads
 * and the graph's nodes both come from the HarbourLayout constants, and the views store numbers
 * from the graph functions, so walkers, views and scenery agree only while all of them keep using
 * those shared sources.
 */
#include "content/harbour/HarbourScene.h"

#include <string>

#include "config/OVGameConfig.h"
#include "content/harbour/Boats.h"
#include "content/harbour/BuildSite.h"
#include "content/harbour/Builder.h"
#include "content/harbour/EffectLayers.h"
#include "content/harbour/Effects.h"
#include "content/harbour/Extras.h"
#include "content/harbour/Figures.h"
#include "content/harbour/HarbourGraph.h"
#include "content/harbour/HarbourLayout.h"
#include "content/harbour/ParkLayout.h"
#include "content/harbour/Parks.h"
#include "content/harbour/Port.h"
#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "scene/ScenePathGraph.h"
#include "scene/ScenePlace.h"
#include "scene/SceneRoot.h"
#include "scene/effects/ParticlePlayControll.h"
#include "scene/park/ScenePark.h"
#include "scene/port/DockPath.h"
#include "scene/port/SceneBoatView.h"
#include "scene/port/SceneDock.h"
#include "scene/port/ScenePort.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Vector3;

// Every measure is a fraction of h, so trees of different heights keep one shape. The parts use
// only x and z of the position, which puts the foot at ground level whatever its y is.
void Tree(Merged& m, Shadows& s, Vector3 at, float h) {
  m.Add(Mesh::Cylinder(), palette::WoodDark, {at.x, h * 0.2f, at.z}, {0.5f, h * 0.2f, 0.5f});
  m.Add(Mesh::Cone(), palette::Leaf, {at.x, h * 0.62f, at.z}, {h * 0.55f, h * 0.6f, h * 0.55f});
  m.Add(Mesh::Cone(), palette::GrassDark, {at.x, h * 0.95f, at.z},
        {h * 0.38f, h * 0.4f, h * 0.38f});
  s.Disc(at, h * 0.6f);
}

// Window and door sit on the local +z wall, centred at 3.02 against the wall's face at 3.0 so that
// they stand out from it. A yaw of 90 turns that front towards +x, -90 towards -x.
void House(Merged& m, Vector3 at, float yaw, Color roof) {
  const engine::Matrix4x4 t = Trs(at, {0, yaw, 0}, Vector3::one());
  m.Add(t, Mesh::Box(), palette::Hull, {0, 2.0f, 0}, {7.0f, 4.0f, 6.0f});
  m.Add(t, Mesh::Box(), roof, {0, 4.6f, 0}, {7.6f, 1.6f, 6.6f}, {0, 0, 0});
  m.Add(t, Mesh::Box(), palette::Sky, {0, 2.2f, 3.02f}, {2.0f, 1.4f, 0.06f});
  m.Add(t, Mesh::Box(), palette::WoodDark, {2.4f, 1.2f, 3.02f}, {1.2f, 2.4f, 0.06f});
}

void BuildWorld(Node& world) {
  // The sea all round, a lighter band along the coast, and a few wave streaks.
  AddPart(world, "Sea", Mesh::Plane(), palette::Sea, {80, kSeaLevel, -200}, {300, 1, 300});
  Merged water;
  // Multiplying by a number and taking the remainder scatters the streaks without a random source,
  // so the sea looks the same on each run. For i = 7, x is -60 + 259 % 240 = -41 and z is 24 + 371
  // % 180 = 35.
  for (int i = 0; i < 40; ++i) {
    const float x = -60.0f + static_cast<float>((i * 37) % 240);
    const float z = 24.0f + static_cast<float>((i * 53) % 180);
    water.Add(Mesh::Box(), palette::Shallows, {x, kSeaLevel + 0.02f, z}, {0.5f, 0.02f, 7.0f});
  }
  for (int i = 0; i < 30; ++i) {
    const float z = -20.0f - static_cast<float>(i) * 26.0f;
    water.Add(Mesh::Box(), palette::Shallows,
              {188.0f + static_cast<float>((i * 17) % 30), kSeaLevel + 0.02f, z},
              {7.0f, 0.02f, 0.5f});
  }
  // The coastal band is centred 0.01 lower than the streaks, so their top faces do not share a
  // plane where they overlap.
  water.Add(Mesh::Box(), palette::Shallows, {177.0f, kSeaLevel + 0.01f, -380.0f},
            {14.0f, 0.02f, 800.0f});
  water.Into(world, "Waves");

  // The land: a long coast from the quay to beyond the exit, sand along its far shore.
  Merged land;
  const float landFar = 168.0f, landNear = -120.0f, landEnd = -820.0f;
  // A centre at -0.8 and a thickness of 1.6 put the top at y = 0, the ground level the graph's
  // nodes use.
  land.Add(Mesh::Box(), palette::Grass,
           {(landFar + landNear) * 0.5f, -0.8f, (kQuayZ + landEnd) * 0.5f},
           {landFar - landNear, 1.6f, kQuayZ - landEnd});
  // The sand is 12 units longer than the land and its centre is shifted by half of that, so the
  // near end stays at the quay edge and the extra length lies beyond the far end.
  land.Add(Mesh::Box(), palette::Sand, {landFar + 4.0f, -0.9f, (kQuayZ + landEnd) * 0.5f - 6.0f},
           {10.0f, 1.4f, kQuayZ - landEnd + 12.0f});
  // The quay: a stone edge along the sea, the promenade behind the booths.
  land.Add(Mesh::Box(), palette::Hull, {(landFar + landNear) * 0.5f, -0.5f, kQuayZ - 0.6f},
           {landFar - landNear, 1.2f, 1.2f});
  // This strip is laid 0.01 lower than the paths that cross it, which keeps their surfaces apart.
  land.Add(Mesh::Box(), palette::Path, {55.0f, 0.02f, kQuayZ - 7.0f}, {170.0f, 0.06f, 14.0f});
  land.Add(Mesh::Box(), palette::Path, {60.0f, 0.03f, kPromenadeZ}, {130.0f, 0.06f, 5.0f});
  // The 7.5 offset is the one the graph uses for the corner beside each booth. The path covers z =
  // -23 to -43, from about the booth window's line into the promenade.
  for (float x : kDockX)
    land.Add(Mesh::Box(), palette::Path, {x + 7.5f, 0.03f, (kQuayZ + kPromenadeZ) * 0.5f - 3.0f},
             {4.0f, 0.06f, kQuayZ - kPromenadeZ - 4.0f});
  // The road along the harbour, and each park's side lane.
  // The road runs from park gate to park gate; inside a park its own paths take over.
  float from = kPromenadeZ;
  // Each stretch ends at the fence distance plus 6, where the graph has its nodes before and after
  // a park. The parks must be listed from the port outwards, or from - to would turn negative.
  for (float z : kParkZ) {
    const float to = z + park::kFenceSide + 6.0f;
    land.Add(Mesh::Box(), palette::Path, {kRoadX, 0.03f, (from + to) * 0.5f},
             {6.0f, 0.06f, from - to});
    from = z - park::kFenceSide - 6.0f;
  }
  // What is left after the last park runs on to the exit.
  land.Add(Mesh::Box(), palette::Path, {kRoadX, 0.03f, (from + kExitZ) * 0.5f},
           {6.0f, 0.06f, from - kExitZ});
  const float laneX = kParkX + kSideLaneX;
  // The lane and its two cross pieces are set 50 units from the park's centre, not worked out from
  // kFenceSide. The graph's lane nodes do follow kFenceSide, so a change there needs these numbers
  // looked at too.
  for (float z : kParkZ) {
    land.Add(Mesh::Box(), palette::Path, {laneX, 0.03f, z}, {3.0f, 0.06f, 100.0f});
    land.Add(Mesh::Box(), palette::Path, {(laneX + kRoadX) * 0.5f, 0.03f, z + 50.0f},
             {kRoadX - laneX, 0.06f, 3.0f});
    land.Add(Mesh::Box(), palette::Path, {(laneX + kRoadX) * 0.5f, 0.03f, z - 50.0f},
             {kRoadX - laneX, 0.06f, 3.0f});
  }
  // The harbour's exit: a gate at the end of the road.
  for (float x : {kRoadX - 6.0f, kRoadX + 6.0f})
    land.Add(Mesh::Box(), palette::StripeBlue, {x, 3.0f, kExitZ}, {1.4f, 6.0f, 1.4f});
  land.Add(Mesh::Box(), palette::StripeBlue, {kRoadX, 6.4f, kExitZ}, {14.0f, 1.4f, 1.4f});
  // Houses and a lighthouse by the port.
  House(land, {-22, 0, kQuayZ - 12}, 90, palette::StripeRed);
  House(land, {-22, 0, kQuayZ - 26}, 90, palette::StripeBlue);
  House(land, {150, 0, kQuayZ - 14}, -90, palette::Lemon);
  House(land, {150, 0, kQuayZ - 30}, -90, palette::Candy);
  // The lighthouse stands 4 units out from the quay edge, so it gets a base of its own, level with
  // the land. The red band is 0.05 wider than the tower so that it shows on the outside.
  const float lz = kQuayZ + 4.0f;
  land.Add(Mesh::Cylinder(), palette::Hull, {-34, 6.0f, lz}, {4.0f, 6.0f, 4.0f});
  land.Add(Mesh::Cylinder(), palette::StripeRed, {-34, 8.0f, lz}, {4.05f, 1.0f, 4.05f});
  land.Add(Mesh::Cylinder(), palette::Lemon, {-34, 13.0f, lz}, {3.0f, 1.2f, 3.0f});
  land.Add(Mesh::Cone(), palette::StripeRed, {-34, 15.2f, lz}, {4.2f, 2.2f, 4.2f});
  land.Add(Mesh::Box(), palette::Hull, {-34, -0.5f, lz}, {10.0f, 1.0f, 10.0f});
  Shadows shadows;
  // Trees along the road between the places.
  for (int i = 0; i < 60; ++i) {
    const float z = kPromenadeZ - 12.0f - static_cast<float>(i) * 12.5f;
    bool inPark = false;
    // Rows within 56 units of a park's centre are dropped. With the first park at -173, row 5 at z
    // = -116.5 is just kept and row 6 at -129 is not.
    for (float p : kParkZ) inPark = inPark || (z < p + 56.0f && z > p - 56.0f);
    if (inPark) continue;
    const float h = 4.5f + static_cast<float>(i % 4) * 0.7f;
    Tree(land, shadows, {kRoadX - 7.0f - static_cast<float>(i % 3), 0, z}, h);
    Tree(land, shadows, {kRoadX + 8.0f + static_cast<float>(i % 2) * 2.0f, 0, z - 5.0f}, h + 0.6f);
    Tree(land, shadows, {110.0f + static_cast<float>((i * 7) % 30), 0, z - 3.0f}, h + 1.0f);
  }
  for (const Vector3 t :
       {Vector3{-12, 0, kQuayZ - 40}, Vector3{34, 0, kQuayZ - 36}, Vector3{40, 0, kQuayZ - 48},
        Vector3{84, 0, kQuayZ - 34}, Vector3{100, 0, kQuayZ - 50}, Vector3{130, 0, kQuayZ - 40}})
    Tree(land, shadows, t, 5.0f);
  land.Into(world, "Land");
  shadows.Into(world, "Shadows");
}

// The position is in the parent's frame, and the node is returned so that the caller can add its
// view component to it.
Node* AddView(Node& parent, const std::string& name, Vector3 at) {
  Node* n = parent.CreateChild(name);
  n->SetLocalPosition(at);
  return n;
}

void BuildPort(Node& root) {
  Node* portNode = root.CreateChild("Port");
  auto* port = portNode->AddComponent<Orvane::ScenePort>();
  for (std::size_t d = 0; d < kDockX.size(); ++d) {
    AddView(*portNode, "Dock" + std::to_string(d + 1), {kDockX[d], 0, kQuayZ})
        ->AddComponent<Orvane::SceneDock>();
  }
  Node* boats = portNode->CreateChild("Boats");
  auto* view = boats->AddComponent<Orvane::SceneBoatView>();
  boats->AddComponent<Orvane::DockPath>();
  // The pairs are pushed in dock order, each from the dock's booth to the first park's entrance:
  // {0, 13}, {3, 13} and {6, 13}.
  for (int d = 0; d < 3; ++d) view->dockNodes.push_back({graph::Booth(d), graph::Entrance(0)});
  // Managers stand in a row on the quay beside the first dock's booth, facing the camera.
  Node* points = portNode->CreateChild("ManagerPoints");
  for (int i = 0; i < 4; ++i) {
    port->ManagerPoint.push_back(Empty(*points, "Point" + std::to_string(i),
                                       {-10.0f - 4.5f * static_cast<float>(i), 0, kQuayZ - 5.0f},
                                       {0, -90, 0}));
  }
  Node* fireworks = portNode->AddChild(MakeFireworks("Fireworks"));
  fireworks->SetLocalPosition({50, 0, 20});
  port->fireworksPoint = fireworks->GetComponent<Orvane::ParticlePlayControll>();
}

// Marker and firework positions here are in the park's frame, so they move with the park's slot.
void BuildParks(Node& root) {
  for (int p = 0; p < graph::kParks; ++p) {
    Node* n = AddView(root, "Park" + std::to_string(p + 1),
                      {kParkX, 0, kParkZ[static_cast<std::size_t>(p)]});
    auto* view = n->AddComponent<Orvane::ScenePark>();
    view->EnterGamePoint = graph::Entrance(p);
    // The pair leads from this park to where its visitors go next: {13, 22} for the first park,
    // {40, 47} for the last, whose second node is the road after it.
    view->nodes.push_back({graph::Entrance(p), graph::NextOf(p)});
    Node* points = n->CreateChild("ManagerPoints");
    for (int i = 0; i < 4; ++i) {
      view->ManagerPoint.push_back(Empty(*points, "Point" + std::to_string(i),
                                         {16.0f + 4.5f * static_cast<float>(i), 0, 38.0f},
                                         {0, -90, 0}));
    }
    Node* fireworks = n->AddChild(MakeFireworks("Fireworks"));
    fireworks->SetLocalPosition({60, 0, 0});
    view->fireworksPoint = fireworks->GetComponent<Orvane::ParticlePlayControll>();
  }
}

}  // namespace

void BuildHarbour(engine::Scene& scene) {
  // The main page moves the camera along the harbour by moving its parent, the rig; the
  // camera's pose under the rig stays as set here.
  Node* rig = scene.CreateRoot(Orvane::ScenePlace::kRigName);
  Node* cameraNode = rig->CreateChild(engine::Camera::kMainCameraName);
  cameraNode->SetLocalPosition(kCameraOffset);
  // The yaw of 90 turns the view to +x; the pitch then tilts it down.
  cameraNode->SetLocalEulerAngles({kCameraPitch, 90.0f, 0});
  auto* camera = cameraNode->AddComponent<engine::Camera>();
  camera->SetMain(true);
  camera->fieldOfView = kCameraFieldOfView;
  // The upper edge of the view looks 55 - 15 = 40 degrees down and meets the ground about 231 /
  // sin 40 = 359 units away, well inside this distance.
  camera->farClipPlane = 1200.0f;
  camera->nearClipPlane = 2.0f;
  camera->backgroundColor = palette::SeaDeep;
  // Layer 5 holds the models the windows preview with cameras of their own.
  camera->cullingMask = ~(1u << 5u);

  Node* sun = scene.CreateRoot("Sun");
  sun->SetEulerAngles({52.0f, 35.0f, 0.0f});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = Color::FromHex(0xFFF4E0);
  light->ambient = Color::FromHex(0x9DB4C8);

  BuildWorld(*scene.CreateRoot("World"));
  scene.CreateRoot("PathGraph")->AddComponent<Orvane::ScenePathGraph>()->SetGraph(graph::Build());

  Node* root = scene.CreateRoot(Orvane::SceneRoot::kName);
  root->AddComponent<Orvane::SceneRoot>()->EndPoint = graph::EndPoint();
  BuildPort(*root);
  BuildParks(*root);
  AddBuildSite(*root);
}

// BuildHarbour does not call this; the caller has to run it before a view loads its first prefab.
void RegisterHarbourPrefabs() {
  RegisterPortPrefabs();
  RegisterParkPrefabs();
  RegisterBoatPrefabs();
  RegisterFigurePrefabs();
  RegisterExtraPrefabs();
  RegisterEffectPrefabs();
  RegisterEffectWidgets();
  RegisterBuildSitePrefabs();
}

}  // namespace content::harbour
