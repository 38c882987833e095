/*
 * Builds the port's node trees from merged meshes and registers a factory for each. The dock model
 * lines up pier stretches along +z from the quay and hands them, with its end rail and booth
 * markers, to a DockModelObj. The holder gives a DockGame its queue path and decoration points,
 * and the frame gives a DockRoot the markers of the docks not yet built. These trees are separate
 * prefabs that share no nodes; they fit together because they are laid out from the same layout
 * constants, such as kBoothZ and kSeaLevel.
 */
#include "content/harbour/Port.h"

#include <string>

#include "content/harbour/Builder.h"
#include "content/harbour/HarbourLayout.h"
#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "engine/resources/Resources.h"
#include "scene/port/DockGame.h"
#include "scene/port/DockModelObj.h"
#include "scene/port/DockRoot.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Vector3;

constexpr float kDeckTop = 0.0f;  // the deck is level with the quay
// The centre of a board 0.4 thick, so its upper face comes out at kDeckTop.
constexpr float kDeckY = kDeckTop - 0.2f;

// One pier: a stretch of deck with its posts and a bollard on each side, its origin on the
// water at the middle of the stretch (the berth routes start from there).
std::unique_ptr<Node> MakePierStretch(int index) {
  // Heights in here count from the water, because MakeDockModel sets the stretch down at
  // kSeaLevel. Adding lift brings a part back up to deck level; leaving it out would put that part
  // at the water.
  auto pier = std::make_unique<Node>("Pier" + std::to_string(index));
  Merged deck;
  const float lift = -kSeaLevel;  // from the water up to the deck
  const float half = kPierSpacing * 0.5f;
  // The board is 0.02 longer than the spacing, so neighbouring stretches overlap slightly and no
  // slit shows between them.
  deck.Add(Mesh::Box(), palette::Wood, {0, lift + kDeckY, 0},
           {kDeckHalfWidth * 2.0f, 0.4f, kPierSpacing + 0.02f});
  for (int i = 0; i < 6; ++i) {
    // Puts each strip in the middle of its sixth of the stretch, so the rhythm carries on across
    // the joints. With a spacing of 12 they would lie at -5, -3, -1, 1, 3 and 5.
    const float z = -half + (static_cast<float>(i) + 0.5f) * kPierSpacing / 6.0f;
    deck.Add(Mesh::Box(), palette::WoodDark, {0, lift + 0.01f, z},
             {kDeckHalfWidth * 2.0f + 0.06f, 0.03f, 0.14f});
  }
  for (float x : {-kDeckHalfWidth + 0.3f, kDeckHalfWidth - 0.3f}) {
    // The post runs from 1 unit under the water to 0.2 below the deck's top, which hides its upper
    // end inside the board whatever the sea level is.
    deck.Add(Mesh::Cylinder(), palette::WoodDark, {x, lift * 0.5f - 0.6f, half - 0.4f},
             {0.5f, lift * 0.5f + 0.4f, 0.5f});
    // Bollard for the boat of this side.
    deck.Add(Mesh::Cylinder(), palette::Ink, {x * 0.92f, lift + 0.3f, 0}, {0.42f, 0.3f, 0.42f});
    deck.Add(Mesh::Cylinder(), palette::Ink, {x * 0.92f, lift + 0.62f, 0}, {0.58f, 0.05f, 0.58f});
    // Tyre fenders hanging over the side.
    deck.Add(Mesh::Cylinder(), palette::Ink, {x + (x > 0 ? 0.35f : -0.35f), lift - 0.5f, 0},
             {0.18f, 0.5f, 0.9f}, {0, 0, 90});
  }
  if (index % 2 == 1) {
    // A lamp on every second stretch.
    deck.Add(Mesh::Cylinder(), palette::Ink, {-kDeckHalfWidth + 0.5f, lift + 1.6f, -half + 0.6f},
             {0.16f, 1.6f, 0.16f});
    deck.Add(Mesh::Sphere(), palette::Lemon, {-kDeckHalfWidth + 0.5f, lift + 3.3f, -half + 0.6f},
             {0.6f, 0.6f, 0.6f});
  }
  // The shape depends only on whether the index is odd, so two mesh names are enough for all
  // stretches. A part that varied in another way would need a name of its own.
  deck.Into(*pier, "Deck", index % 2 == 1 ? "PierWithLamp" : "Pier");
  return pier;
}

// A little booth: the first, wooden one.
void BoothKiosk(Merged& m) {
  // The window, counter and awning are on the +z face, the side on which the queue arrives.
  m.Add(Mesh::Box(), palette::Wood, {0, 1.6f, 0}, {5.0f, 3.2f, 4.0f});
  m.Add(Mesh::Box(), palette::Hull, {0, 1.4f, 2.15f}, {5.2f, 0.3f, 0.8f});
  m.Add(Mesh::Box(), palette::Sky, {0, 2.3f, 2.02f}, {3.0f, 1.1f, 0.06f});
  // A striped awning over the window and a pitched roof.
  for (int i = 0; i < 5; ++i)
    m.Add(Mesh::Box(), i % 2 == 0 ? palette::StripeRed : palette::Hull,
          {-2.0f + static_cast<float>(i), 3.1f, 2.6f}, {1.0f, 0.12f, 1.6f}, {-15, 0, 0});
  m.Add(Mesh::Box(), palette::StripeRed, {0, 3.6f, 0}, {5.6f, 0.5f, 4.6f});
  m.Add(Mesh::Box(), palette::Lemon, {0, 4.3f, 0.6f}, {3.2f, 0.9f, 0.2f});
}

}  // namespace

// Picks one of five buildings, each made whole from a single batch. Values other than 0 to 3 end
// up in the default case and get the largest booth.
std::unique_ptr<Node> MakeDockBooth(int rebuild) {
  auto root = std::make_unique<Node>("DockBuildModel" + std::to_string(rebuild));
  Merged m;
  // The booth faces the dock (+z); its window is where the queue ends.
  switch (rebuild) {
    case 0:
      BoothKiosk(m);
      break;
    case 1:
      // The second booth is the first one with a further awning, a pole and a small board, so
      // changes to BoothKiosk show in both.
      BoothKiosk(m);
      m.Add(Mesh::Box(), palette::StripeBlue, {0, 2.75f, 2.4f}, {5.2f, 0.18f, 1.6f}, {-12, 0, 0});
      m.Add(Mesh::Cylinder(), palette::Ink, {2.3f, 3.4f, -1.2f}, {0.12f, 1.6f, 0.12f});
      m.Add(Mesh::Box(), palette::Lemon, {2.9f, 4.6f, -1.2f}, {1.1f, 0.7f, 0.05f});
      break;
    case 2:
      m.Add(Mesh::Box(), palette::Hull, {0, 1.7f, 0}, {7.0f, 3.4f, 4.4f});
      m.Add(Mesh::Box(), palette::Sky, {-1.6f, 2.2f, 2.22f}, {2.0f, 1.2f, 0.06f});
      m.Add(Mesh::Box(), palette::Sky, {1.6f, 2.2f, 2.22f}, {2.0f, 1.2f, 0.06f});
      m.Add(Mesh::Box(), palette::Wood, {0, 1.25f, 2.5f}, {7.2f, 0.3f, 0.7f});
      m.Add(Mesh::Box(), palette::StripeRed, {0, 3.7f, 0.2f}, {7.8f, 0.5f, 5.2f});
      m.Add(Mesh::Box(), palette::Lemon, {0, 4.4f, 1.6f}, {4.4f, 1.0f, 0.2f});
      break;
    case 3:
      m.Add(Mesh::Box(), palette::Hull, {0, 2.2f, -0.5f}, {9.0f, 4.4f, 5.4f});
      m.Add(Mesh::Box(), palette::Sky, {0, 2.6f, 2.24f}, {7.0f, 1.6f, 0.06f});
      m.Add(Mesh::Box(), palette::StripeBlue, {0, 4.7f, -0.5f}, {9.6f, 0.6f, 6.0f});
      m.Add(Mesh::Box(), palette::Hull, {0, 6.0f, -1.0f}, {3.0f, 2.0f, 3.0f});
      // The quarter turn about x makes the disc face +z. It is centred at 0.55 and 0.1 thick, so
      // it sits directly on the turret's front wall at 0.5.
      m.Add(Mesh::Cylinder(), palette::Lemon, {0, 6.2f, 0.55f}, {1.6f, 0.05f, 1.6f}, {90, 0, 0});
      m.Add(Mesh::Cone(), palette::StripeBlue, {0, 7.6f, -1.0f}, {3.6f, 1.4f, 3.6f});
      break;
    default:
      m.Add(Mesh::Box(), palette::Hull, {0, 2.6f, -0.8f}, {11.0f, 5.2f, 6.2f});
      m.Add(Mesh::Box(), palette::Sky, {0, 3.0f, 2.42f}, {9.0f, 2.0f, 0.06f});
      m.Add(Mesh::Box(), palette::Gold, {0, 5.45f, -0.8f}, {11.6f, 0.5f, 6.8f});
      m.Add(Mesh::Sphere(), palette::StripeBlue, {0, 6.6f, -0.8f}, {6.0f, 4.4f, 6.0f});
      m.Add(Mesh::Cylinder(), palette::Ink, {0, 9.6f, -0.8f}, {0.14f, 1.4f, 0.14f});
      m.Add(Mesh::Box(), palette::StripeRed, {0.7f, 10.5f, -0.8f}, {1.4f, 0.8f, 0.05f});
      for (float x : {-5.0f, 5.0f}) {
        m.Add(Mesh::Cylinder(), palette::Hull, {x, 3.0f, 2.6f}, {0.7f, 3.0f, 0.7f});
        m.Add(Mesh::Sphere(), palette::Gold, {x, 6.2f, 2.6f}, {0.9f, 0.9f, 0.9f});
      }
      break;
  }
  m.Into(*root, "Building", "Booth" + std::to_string(rebuild));
  // The first two booths share the small hut and so the small shadow; the larger buildings get the
  // wider one.
  AddShadow(*root, rebuild < 2 ? 6.0f : 11.0f);
  return root;
}

// Root of the dock, with the quay at z = 0 and the deck's surface at height 0. DockModelObj
// receives plain pointers to children of this root.
std::unique_ptr<Node> MakeDockModel() {
  auto root = std::make_unique<Node>("l0");
  auto* model = root->AddComponent<Orvane::DockModelObj>();
  for (int k = 0; k < kDockPiers; ++k) {
    Node* pier = root->AddChild(MakePierStretch(k));
    // Each stretch has its origin in its middle, hence the half: stretch 0 covers z from 0 to one
    // spacing, stretch 1 the next, without gaps.
    pier->SetLocalPosition({0, kSeaLevel, kPierSpacing * (static_cast<float>(k) + 0.5f)});
    // Added in order from the quay outwards, so the index in Parking is also the stretch's number.
    model->Parking.push_back(pier);
  }
  // The end of the used part of the dock: a rail across the deck with a flag, a half stretch
  // beyond the last open pier's middle.
  Node* end = Empty(*root, "EndPoint", {0, 0, kPierSpacing * 0.5f});
  Merged cap;
  // Measured from the EndPoint node, which starts at the middle of the first stretch. The rail
  // therefore stands 0.2 short of that stretch's outer edge, and moving the node by one spacing
  // takes it to the same place on the next.
  const float far = kPierSpacing * 0.5f - 0.2f;
  cap.Add(Mesh::Box(), palette::Hull, {0, 0.9f, far}, {kDeckHalfWidth * 2.0f, 0.2f, 0.2f});
  for (float x : {-kDeckHalfWidth + 0.2f, 0.0f, kDeckHalfWidth - 0.2f})
    cap.Add(Mesh::Box(), palette::Hull, {x, 0.45f, far}, {0.2f, 0.9f, 0.2f});
  cap.Add(Mesh::Cylinder(), palette::Hull, {kDeckHalfWidth - 0.3f, 2.0f, far},
          {0.14f, 2.0f, 0.14f});
  cap.Add(Mesh::Box(), palette::StripeRed, {kDeckHalfWidth - 1.0f, 3.4f, far}, {1.3f, 0.8f, 0.05f});
  cap.Into(*end, "Rail", "DockEnd");
  model->EndPoint = end;
  // Three empty markers above one another at the booth's place, at heights 0, 9 and 12.
  model->Rebuild = Empty(*root, "Rebuild", {0, 0, kBoothZ});
  model->SliderPoint = Empty(*root, "SliderPoint", {0, 9.0f, kBoothZ});
  model->UpPoint = Empty(*root, "UpPoint", {0, 12.0f, kBoothZ});
  return root;
}

// Carries the parts of the dock that the DockGame component works with, apart from the dock model
// itself; its positions are in the same dock frame.
std::unique_ptr<Node> MakeDockHolder() {
  auto root = std::make_unique<Node>("g0");
  auto* game = root->AddComponent<Orvane::DockGame>();
  // Visitors step off at their pier and walk down the middle of the deck to the window.
  Node* queue = MakeWaypointPath(*root, "QueueSpline", {{0, 0, kQueueStartZ}, {0, 0, kWindowZ}});
  game->queueSpline = queue->GetComponent<engine::paths::WaypointPath>();
  // The places are offsets from kBoothZ, two beside the booth and two behind it, so they move
  // along if the booth is moved.
  const Vector3 points[4] = {{-6.5f, 0, kBoothZ + 1.0f},
                             {6.5f, 0, kBoothZ + 1.0f},
                             {-6.0f, 0, kBoothZ - 6.0f},
                             {7.5f, 0, kBoothZ - 7.0f}};
  for (int i = 0; i < 4; ++i) {
    Node* p = Empty(*root, "Decoration" + std::to_string(i), points[i]);
    // Inactive from the start, but still listed in decorationPoints in the order of the table.
    p->SetActive(false);
    game->decorationPoints.push_back(p);
  }
  return root;
}

std::unique_ptr<Node> MakeDockRoot() {
  auto root = std::make_unique<Node>("DockRoot");
  auto* frame = root->AddComponent<Orvane::DockRoot>();
  // The places of the docks still to be built, the one built last first: a marker buoy and a
  // "coming soon" sign at the root of each.
  for (int place = 2; place >= 1; --place) {
    // Counting down makes buildPoint[0] the marker of place 2 and buildPoint[1] that of place 1.
    // Place 0 gets no marker.
    Node* marker = Empty(*root, "BuildPoint" + std::to_string(place),
                         {kDockX[static_cast<std::size_t>(place)], 0, kQuayZ});
    Merged m;
    m.Add(Mesh::Box(), palette::Wood, {0, -0.15f, 2.0f}, {kDeckHalfWidth * 2.0f, 0.3f, 4.0f});
    for (float x : {-2.4f, 0.0f, 2.4f})
      m.Add(Mesh::Box(), palette::StripeRed, {x, 0.6f, 3.8f}, {1.2f, 0.9f, 0.2f});
    m.Add(Mesh::Cylinder(), palette::WoodDark, {0, 1.6f, -1.0f}, {0.2f, 1.6f, 0.2f});
    m.Add(Mesh::Box(), palette::Lemon, {0, 3.0f, -1.0f}, {3.4f, 1.6f, 0.2f});
    m.Add(Mesh::Box(), palette::Ink, {0, 3.0f, -0.88f}, {2.6f, 0.2f, 0.05f});
    // Two buoys out along the future dock. The marker stands at height 0, so kSeaLevel can be used
    // directly here, unlike in the pier stretches.
    for (float z : {12.0f, 22.0f}) {
      m.Add(Mesh::Cylinder(), palette::StripeRed, {0, kSeaLevel + 0.4f, z}, {1.2f, 0.6f, 1.2f});
      m.Add(Mesh::Cone(), palette::Hull, {0, kSeaLevel + 1.6f, z}, {0.9f, 1.0f, 0.9f});
    }
    m.Into(*marker, "Marker", "DockMarker");
    frame->buildPoint.push_back(marker);
  }
  return root;
}

// The three functions without parameters are passed as they are, while the booths need a lambda
// that holds its number by value. The numbers run from 0 to 4, so the last booth comes from the
// default case of MakeDockBooth; raising kRebuildModels alone would only repeat that building.
void RegisterPortPrefabs() {
  const std::string folder = "Scene/103001/";
  engine::Resources::RegisterPrefab(folder + "DockRoot", MakeDockRoot);
  engine::Resources::RegisterPrefab(folder + "l0", MakeDockModel);
  engine::Resources::RegisterPrefab(folder + "g0", MakeDockHolder);
  for (int i = 0; i < kRebuildModels; ++i)
    engine::Resources::RegisterPrefab(folder + "DockBuildModel" + std::to_string(i),
                                      [i] { return MakeDockBooth(i); });
}

}  // namespace content::harbour
