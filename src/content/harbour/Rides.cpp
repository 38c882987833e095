/*
 * Builds a park's ride as a node tree with its structure, its seats and one animation clip for a
 * lap. MakeRide picks a builder by the park's ride kind; the builder takes its origin from
 * RideStation, lays out the fixed geometry, then creates the moving nodes, listing them in the
 * ParkCarView's boxes and collecting their keys as tracks. Finish comes last and turns those
 * tracks into the clip "lap". CarRide and Coaster share Loop, BuildTrack and AddTrain, while
 * Carousel and Wheel key their turning parts themselves. Track paths are spelled from node names,
 * so the two must change together.
 */
#include "content/harbour/Rides.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/harbour/Builder.h"
#include "content/showcase/scene/Models.h"
#include "content/showcase/scene/Palette.h"
#include "engine/animation/AnimationPlayer.h"
#include "scene/park/ParkCarSeat.h"
#include "scene/park/ParkCarView.h"

namespace content::harbour {

namespace {

using engine::Color;
using engine::Mesh;
using engine::Node;
using engine::Quaternion;
using engine::Vector3;
using park::ParkLook;
using park::RideKind;

constexpr float kPi = 3.14159265f;
// Keys per lap of a ride's clip; the clip lasts one second and the ride sets its speed so that
// it takes one lap of the simulation's ride.
constexpr int kLapKeys = 48;
constexpr float kLap = 1.0f;

// A closed track measured by length.
class Loop {
 public:
  // The samples run from 0 to `samples` inclusive, so the last point falls on the first and the
  // closing stretch counts towards the length; the curve must therefore repeat after 2 pi.
  // lengths_ holds the distance run at each point, starting at 0 and never falling, which the
  // binary search in At relies on.
  Loop(const std::function<Vector3(float)>& at, int samples = 480) {
    for (int i = 0; i <= samples; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(samples) * 2.0f * kPi;
      points_.push_back(at(t));
      lengths_.push_back(i == 0 ? 0.0f
                                : lengths_.back() + Vector3::Distance(points_[i - 1], points_[i]));
    }
  }
  float Length() const { return lengths_.back(); }
  // Negative distances and ones past the end wrap: on a loop 100 long, -3.3 becomes 96.7, which is
  // how the cars behind the station get their places. The search finds the first sample at or past
  // d, and the result is blended between it and the sample before.
  Vector3 At(float d) const {
    const float L = Length();
    d = std::fmod(d, L);
    if (d < 0.0f) d += L;
    const auto it = std::lower_bound(lengths_.begin(), lengths_.end(), d);
    // For d = 0 the search gives index 0, which has no sample before it, so the index is raised to
    // 1.
    const std::size_t i = std::max<std::size_t>(1, static_cast<std::size_t>(it - lengths_.begin()));
    const float span = lengths_[i] - lengths_[i - 1];
    // Two samples on the same spot have no span; k stays 0 there to avoid dividing by zero.
    const float k = span > 0.0f ? (d - lengths_[i - 1]) / span : 0.0f;
    return Vector3::LerpUnclamped(points_[i - 1], points_[i], k);
  }
  // The direction is the chord from half a unit behind to half a unit ahead, and the wrapping in
  // At keeps it right across the seam. Where the two points nearly coincide there is no direction
  // to look along, so forward is used.
  Quaternion Facing(float d) const {
    const Vector3 dir = At(d + 0.5f) - At(d - 0.5f);
    return Quaternion::LookRotation(dir.SqrMagnitude() > 1e-8f ? dir : Vector3::forward());
  }

 private:
  std::vector<Vector3> points_;
  std::vector<float> lengths_;
};

Vector3 Euler(Quaternion q) { return q.EulerAngles(); }

// Rails, ties and pillars along a loop.
void BuildTrack(Merged& m, const Loop& loop, Color rail, Color pillar, float gauge) {
  // The count is rounded down to a whole number and the step worked out from it, so that the last
  // segment ends where the first begins. A loop of 160 gets 100 segments of 1.6; one of 60 would
  // get 37, so the minimum of 48 applies with steps of 1.25.
  const int segments = std::max(48, static_cast<int>(loop.Length() / 1.6f));
  const float step = loop.Length() / static_cast<float>(segments);
  for (int i = 0; i < segments; ++i) {
    const float d = static_cast<float>(i) * step;
    const Vector3 a = loop.At(d), b = loop.At(d + step);
    const Quaternion q = loop.Facing(d + step * 0.5f);
    // One sideways offset, taken at the middle of the segment, serves both of its ends, so the two
    // rails run parallel to the centre line.
    const Vector3 side = q * Vector3::right() * (gauge * 0.5f);
    m.Beam(a - side, b - side, 0.28f, rail);
    m.Beam(a + side, b + side, 0.28f, rail);
    m.Add(Mesh::Box(), palette::WoodDark, (a + b) * 0.5f - Vector3{0, 0.18f, 0},
          {gauge + 0.4f, 0.14f, 0.3f}, Euler(q));
    // A pillar stands at each fifth segment unless the track there is 0.8 or less above the
    // ground. Its centre and its scale both come from a.y, so it grows with the track.
    if (i % 5 == 0 && a.y > 0.8f) {
      m.Add(Mesh::Cylinder(), pillar, {a.x, a.y * 0.5f - 0.2f, a.z}, {0.45f, a.y * 0.5f, 0.45f});
    }
  }
}

// A train of cars along a loop: each car is keyed round the lap, the first car at the station
// in the first pose and the others behind it. carBody draws car c and names its variant (cars
// of one variant share a mesh).
void AddTrain(Node& ride, const Loop& loop, int cars, float spacing, int seatsPerCar,
              const std::function<int(Merged&, int)>& carBody, const std::string& carKey,
              float seatY, float seatRow, std::vector<Keys>& tracks, Orvane::ParkCarView& view) {
  Node* train = ride.CreateChild("Train");
  for (int c = 0; c < cars; ++c) {
    const std::string name = "Car" + std::to_string(c);
    Node* car = train->CreateChild(name);
    // Car 0 starts at the station and car c lies c spacings behind it: with a spacing of 3.3, car
    // 2 starts at -6.6.
    const float start = -static_cast<float>(c) * spacing;
    car->SetLocalPosition(loop.At(start));
    car->SetLocalRotation(loop.Facing(start));
    Merged body;
    // The variant becomes part of the mesh key, so bodies that differ in shape or colour must
    // return different variants.
    const int variant = carBody(body, c);
    body.Into(*car, "Body", carKey + std::to_string(variant));
    for (int s = 0; s < seatsPerCar; ++s) {
      // A single seat sits in the middle; otherwise even seats go to -0.55 and odd ones to 0.55.
      // With more than two seats, the first two take the row at seatRow and the rest the row at
      // -seatRow.
      const float x = seatsPerCar == 1 ? 0.0f : (s % 2 == 0 ? -0.55f : 0.55f);
      const float z = seatsPerCar > 2 ? (s < 2 ? seatRow : -seatRow) : 0.0f;
      Node* seat = Empty(*car, "Seat" + std::to_string(s), {x, seatY, z});
      seat->AddComponent<Orvane::ParkCarSeat>();
    }
    view.box.push_back(car);
    Keys keys("Train/" + name);
    // The end is inclusive, which makes 49 keys. The last lies one whole loop length past the
    // first and so has the same place and facing, and the lap can repeat without a jump.
    for (int k = 0; k <= kLapKeys; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(kLapKeys);
      const float d = start + t * loop.Length();
      keys.Pos(t * kLap, loop.At(d));
      // Facing already gives a quaternion, so it goes straight into the track, whereas Keys::Rot
      // in the other rides is given angles in degrees.
      keys.track.rotation.push_back({t * kLap, loop.Facing(d)});
    }
    tracks.push_back(std::move(keys));
  }
}

// Call this once, after the last track has been added, since the list is moved into a single clip.
// The player sits on the ride's root, and paths such as "Train/Car0" start from that node's
// children.
void Finish(Node& ride, std::vector<Keys> tracks) {
  auto* player = ride.AddComponent<engine::animation::AnimationPlayer>();
  player->AddClip(MakeClip("lap", kLap, true, std::move(tracks)));
}

// --- the car ride: little cars on a raised loop ---------------------------------------------

std::unique_ptr<Node> CarRide(const ParkLook& look, int stage) {
  auto root = std::make_unique<Node>("GSC" + std::to_string(stage));
  const Vector3 station = RideStation(look, stage);
  const float a = 17.0f + 5.0f * static_cast<float>(stage);
  const float b = 16.0f + 5.0f * static_cast<float>(stage);
  // Stage 0 is flat; stage 1 has hills of 2.3 and each further stage adds 0.8.
  const float hills = stage == 0 ? 0.0f : 1.5f + 0.8f * static_cast<float>(stage);
  // An oval whose upper left point is the station, so that the loop lies in the middle of the
  // park, on the far side of the tower.
  constexpr float kStart = kPi * 0.25f;
  // The centre is solved from the curve below at t = 0, so that the lap begins exactly at the
  // station. At stage 0, with a = 17 and b = 16, it lies about 12.0 along x and 11.3 towards -z
  // from the station.
  const float cx = station.x + a * std::cos(kStart), cz = station.z - b * std::sin(kStart);
  Loop loop([&](float t) {
    // Squared below, this is zero at each quarter of the lap and peaks between them, which gives
    // four hills. The track is also level at those zeros, the station among them.
    const float s = std::sin(2.0f * t);
    return Vector3{cx - a * std::cos(t + kStart), station.y + hills * s * s,
                   cz + b * std::sin(t + kStart)};
  });
  Merged frame;
  BuildTrack(frame, loop, look.theme, palette::Hull, 1.8f);
  // The boarding deck beside the station.
  frame.Add(Mesh::Box(), palette::Wood, {station.x - 2.6f, station.y - 0.5f, station.z},
            {3.6f, 0.4f, 9.0f});
  frame.Into(*root, "Track");
  auto* view = root->AddComponent<Orvane::ParkCarView>();
  view->SeatPerBox = 2;
  std::vector<Keys> tracks;
  // Two riders share a car, in step with SeatPerBox. The stage is used as an index without a
  // check, so it must be one that kStageSeats has.
  const int cars = park::kStageSeats[static_cast<std::size_t>(stage)] / 2;
  AddTrain(
      *root, loop, cars, 3.3f, 2,
      [&](Merged& m, int c) {
        const Color body = c % 2 == 0 ? look.theme : look.accent;
        m.Add(Mesh::Box(), body, {0, 0.55f, 0}, {2.3f, 0.8f, 2.8f});
        m.Add(Mesh::Box(), palette::Hull, {0, 1.1f, 1.2f}, {2.3f, 0.5f, 0.4f});
        m.Add(Mesh::Sphere(), palette::Lemon, {-0.7f, 0.7f, 1.45f}, {0.4f, 0.4f, 0.2f});
        m.Add(Mesh::Sphere(), palette::Lemon, {0.7f, 0.7f, 1.45f}, {0.4f, 0.4f, 0.2f});
        for (float x : {-1.1f, 1.1f})
          for (float z : {-0.9f, 0.9f})
            m.Add(Mesh::Cylinder(), palette::Ink, {x, 0.15f, z}, {0.6f, 0.12f, 0.6f}, {0, 0, 90});
        // The colours alternate, so there are two variants. They come from the park's look, which
        // is why the mesh key below also carries the park's ID.
        return c % 2;
      },
      "Car" + std::to_string(look.parkID), 0.55f, 0.0f, tracks, *view);
  Finish(*root, std::move(tracks));
  return root;
}

// --- the carousel: horses on a raised turntable --------------------------------------------

std::unique_ptr<Node> Carousel(const ParkLook& look, int stage) {
  auto root = std::make_unique<Node>("GSC" + std::to_string(stage));
  const float R = 7.0f + 2.5f * static_cast<float>(stage);
  const Vector3 station = RideStation(look, stage);
  // The offsets 0.8 and 0.6 form a unit vector, so the centre is exactly R away from a point 1.5
  // beside the station, and the rim stays at the boarding point whatever the stage. For R = 7 the
  // centre is 7.1 along x and 4.2 towards -z.
  const Vector3 c{station.x + 1.5f + R * 0.8f, station.y, station.z - R * 0.6f};
  Merged base;
  // A raised round stage on columns, with a skirt; the tower's top reaches its rim.
  base.Add(Mesh::Cylinder(), palette::Hull, {c.x, c.y - 0.4f, c.z},
           {2 * R + 2.4f, 0.4f, 2 * R + 2.4f});
  base.Add(Mesh::Cylinder(), look.accent, {c.x, c.y - 1.0f, c.z},
           {2 * R + 2.0f, 0.25f, 2 * R + 2.0f});
  for (int i = 0; i < 10; ++i) {
    const float a = static_cast<float>(i) / 10.0f * 2.0f * kPi;
    base.Add(Mesh::Cylinder(), palette::Hull,
             {c.x + (R + 0.4f) * std::sin(a), (c.y - 1.0f) * 0.5f, c.z + (R + 0.4f) * std::cos(a)},
             {0.7f, (c.y - 1.0f) * 0.5f, 0.7f});
  }
  base.Add(Mesh::Box(), palette::Wood, {station.x + 0.4f, station.y - 0.5f, station.z},
           {3.4f, 0.4f, 4.0f});
  base.Into(*root, "Stage");

  // What turns is built around this node's origin, so rotating the one node carries the turntable,
  // the crown and the horses together.
  Node* spinner = Empty(*root, "Spinner", c);
  Merged top;
  top.Add(Mesh::Cylinder(), look.theme, {0, 0.15f, 0}, {2 * R, 0.15f, 2 * R});
  top.Add(Mesh::Cylinder(), palette::Hull, {0, 0.32f, 0}, {2 * R + 0.1f, 0.05f, 2 * R + 0.1f});
  // A crown over the middle only, so that the riders on the horses can be seen from above.
  top.Add(Mesh::Cylinder(), palette::Lemon, {0, 3.8f, 0}, {1.4f, 3.8f, 1.4f});
  const float crown = R * 0.5f + 1.0f;
  top.Add(Mesh::Cone(), look.accent, {0, 9.2f, 0}, {crown * 2.0f, 2.4f, crown * 2.0f});
  top.Add(Mesh::Cylinder(), palette::Lemon, {0, 8.0f, 0}, {crown * 2.05f, 0.3f, crown * 2.05f});
  top.Add(Mesh::Sphere(), palette::Lemon, {0, 10.7f, 0}, {1.0f, 1.0f, 1.0f});
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) / 8.0f * 2.0f * kPi;
    top.Beam({0, 7.8f, 0}, {R * std::sin(a), 0.3f, R * std::cos(a)}, 0.12f, palette::Gold);
  }
  top.Into(*spinner, "Top");
  auto* view = root->AddComponent<Orvane::ParkCarView>();
  view->SeatPerBox = 1;
  std::vector<Keys> tracks;
  Keys spin("Spinner");
  // Each key turns the spinner by 7.5 degrees. Keys at the two ends alone would describe the same
  // orientation twice, and nothing would turn.
  for (int k = 0; k <= kLapKeys; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(kLapKeys);
    spin.Rot(t * kLap, {0, -360.0f * t, 0});
  }
  tracks.push_back(std::move(spin));
  const int horses = park::kStageSeats[static_cast<std::size_t>(stage)];
  const int rings = stage == 0 ? 1 : 2;
  // With two rings the outer one takes three fifths of the horses, rounded up: of 12 horses, (36 +
  // 4) / 5 gives 8 outside and leaves 4 inside.
  const int outer = rings == 1 ? horses : (horses * 3 + 4) / 5;
  const Color coats[4] = {palette::Hull, palette::Candy, palette::Sky, palette::Lemon};
  for (int h = 0; h < horses; ++h) {
    const bool inOuter = h < outer;
    const int n = inOuter ? outer : horses - outer;
    const int i = inOuter ? h : h - outer;
    const float radius = inOuter ? R - 1.2f : R - 3.6f;
    // The inner ring is shifted by half of its own step, so 4 inner horses stand at 45, 135, 225
    // and 315 degrees.
    const float a =
        (static_cast<float>(i) + (inOuter ? 0.0f : 0.5f)) / static_cast<float>(n) * 360.0f;
    const std::string name = "Horse" + std::to_string(h);
    // The arm holds the horse's angle, so the horse's own keys need only change its height. The
    // yaw of -90 points the horse the way the spinner's negative turn carries it.
    Node* arm = Empty(*spinner, "Arm" + std::to_string(h), {0, 0, 0}, {0, a, 0});
    Node* horse = Empty(*arm, name, {0, 1.4f, radius}, {0, -90, 0});
    Merged m;
    m.Add(Mesh::Cylinder(), palette::Gold, {0, 1.8f, 0}, {0.14f, 2.3f, 0.14f});
    m.Add(Mesh::Capsule(), coats[h % 4], {0, 0.3f, 0}, {0.8f, 0.7f, 0.8f}, {90, 0, 0});
    m.Add(Mesh::Capsule(), coats[h % 4], {0, 0.95f, 0.8f}, {0.45f, 0.45f, 0.45f}, {-35, 0, 0});
    m.Add(Mesh::Box(), palette::StripeRed, {0, 0.75f, 0.0f}, {0.9f, 0.12f, 0.7f});
    for (float x : {-0.25f, 0.25f})
      for (float z : {-0.45f, 0.45f})
        m.Add(Mesh::Capsule(), coats[h % 4], {x, -0.35f, z}, {0.18f, 0.35f, 0.18f});
    // The coats come from the fixed palette and not from the park's look, so four shared meshes
    // serve every park.
    m.Into(*horse, "Body", "Horse" + std::to_string(h % 4));
    Node* seat = Empty(*horse, "Seat", {0, 0.78f, -0.05f});
    seat->AddComponent<Orvane::ParkCarSeat>();
    view->box.push_back(horse);
    Keys bob("Spinner/Arm" + std::to_string(h) + "/" + name);
    for (int k = 0; k <= kLapKeys; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(kLapKeys);
      // Four whole waves fit in a lap, so the first and last keys agree. Each horse is a quarter
      // wave ahead of the one before: at the start, horses 0 to 3 are at 1.4, 1.85, 1.4 and 0.95.
      const float y =
          1.4f + 0.45f * std::sin((t * 4.0f + static_cast<float>(h) * 0.25f) * 2.0f * kPi);
      bob.Pos(t * kLap, {0, y, radius});
    }
    tracks.push_back(std::move(bob));
  }
  Finish(*root, std::move(tracks));
  return root;
}

// --- the big wheel ------------------------------------------------------------------------

std::unique_ptr<Node> Wheel(const ParkLook& look, int stage) {
  auto root = std::make_unique<Node>("GSC" + std::to_string(stage));
  const float R = 12.0f + 4.0f * static_cast<float>(stage);
  const Vector3 station = RideStation(look, stage);
  // The wheel stands across the view; its lowest gondola hangs at the boarding deck.
  const Vector3 hub{station.x + 4.0f, station.y + R + 1.0f, station.z};
  Merged frame;
  for (float dx : {-1.6f, 1.6f}) {
    // Each pair of legs starts 1.6 to either side at the ground and leans in to 0.64 at the hub.
    frame.Beam({hub.x + dx, 0, hub.z - R * 0.55f}, {hub.x + dx * 0.4f, hub.y, hub.z}, 0.7f,
               palette::Hull);
    frame.Beam({hub.x + dx, 0, hub.z + R * 0.55f}, {hub.x + dx * 0.4f, hub.y, hub.z}, 0.7f,
               palette::Hull);
  }
  frame.Add(Mesh::Box(), palette::Wood, {station.x + 1.0f, station.y - 0.5f, station.z},
            {6.0f, 0.4f, 5.0f});
  frame.Add(Mesh::Box(), palette::Hull, {hub.x, 0.2f, hub.z}, {7.0f, 0.4f, R * 1.2f});
  frame.Into(*root, "Frame");
  Node* wheel = Empty(*root, "Wheel", hub);
  Merged rim;
  const int spokes = 16;
  // Each step draws one straight piece of the rim and one spoke on both sides of the wheel; the
  // sixteenth piece ends at the full circle and closes the rim.
  for (int i = 0; i < spokes; ++i) {
    const float a0 = static_cast<float>(i) / spokes * 2.0f * kPi;
    const float a1 = static_cast<float>(i + 1) / spokes * 2.0f * kPi;
    const Vector3 p0{0, R * std::cos(a0), R * std::sin(a0)};
    const Vector3 p1{0, R * std::cos(a1), R * std::sin(a1)};
    for (float x : {-0.7f, 0.7f}) {
      rim.Beam(p0 + Vector3{x, 0, 0}, p1 + Vector3{x, 0, 0}, 0.45f, look.theme);
      rim.Beam({x, 0, 0}, p0 + Vector3{x, 0, 0}, 0.2f, palette::Hull);
    }
  }
  rim.Add(Mesh::Cylinder(), palette::Lemon, {0, 0, 0}, {2.2f, 1.0f, 2.2f}, {0, 0, 90});
  rim.Into(*wheel, "Rim");
  auto* view = root->AddComponent<Orvane::ParkCarView>();
  view->SeatPerBox = 2;
  std::vector<Keys> tracks;
  Keys turn("Wheel");
  for (int k = 0; k <= kLapKeys; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(kLapKeys);
    turn.Rot(t * kLap, {360.0f * t, 0, 0});
  }
  tracks.push_back(std::move(turn));
  const int gondolas = park::kStageSeats[static_cast<std::size_t>(stage)] / 2;
  const Color cabins[3] = {palette::Candy, palette::Lemon, palette::Sky};
  for (int g = 0; g < gondolas; ++g) {
    // Gondola 0 hangs at the bottom, at the boarding deck.
    const float a = kPi + static_cast<float>(g) / static_cast<float>(gondolas) * 2.0f * kPi;
    const std::string name = "Gondola" + std::to_string(g);
    // At the angle pi, gondola 0 is R below the hub, and since the hub is R + 1 above the station,
    // it hangs from a point one unit above station height.
    Node* gondola = Empty(*wheel, name, {0, R * std::cos(a), R * std::sin(a)});
    Merged m;
    m.Add(Mesh::Cylinder(), palette::Ink, {0, -0.5f, 0}, {0.12f, 0.5f, 0.12f});
    m.Add(Mesh::Box(), cabins[g % 3], {0, -1.8f, 0}, {1.6f, 1.3f, 2.6f});
    m.Add(Mesh::Box(), cabins[g % 3], {0, -0.95f, 0}, {1.8f, 0.2f, 2.8f});
    m.Into(*gondola, "Cabin", "Gondola" + std::to_string(g % 3));
    for (int s = 0; s < 2; ++s) {
      // The two seats face each other, the second one being turned by 180 degrees.
      Node* seat = Empty(*gondola, "Seat" + std::to_string(s), {0, -2.3f, s == 0 ? -0.6f : 0.6f},
                         {0, s == 0 ? 0.0f : 180.0f, 0});
      seat->AddComponent<Orvane::ParkCarSeat>();
    }
    view->box.push_back(gondola);
    Keys level("Wheel/" + name);
    for (int k = 0; k <= kLapKeys; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(kLapKeys);
      // The gondola turns back by exactly what the wheel turns forward, about the same axis and at
      // the same key times, so the cabin stays upright. A change to the wheel's keys must be
      // mirrored here.
      level.Rot(t * kLap, {-360.0f * t, 0, 0});
    }
    tracks.push_back(std::move(level));
  }
  Finish(*root, std::move(tracks));
  return root;
}

// --- the roller coaster ------------------------------------------------------------------

std::unique_ptr<Node> Coaster(const ParkLook& look, int stage) {
  auto root = std::make_unique<Node>("GSC" + std::to_string(stage));
  const Vector3 station = RideStation(look, stage);
  const float grow = static_cast<float>(stage);
  // The slanted path below reaches 2a along x and b towards -z halfway round, which is 44 and 30
  // at stage 0.
  const float a = 22.0f + 5.0f * grow, b = 30.0f + 5.0f * grow;
  const float lift = 14.0f + 3.0f * grow;
  // Heights along the lap: level out of the station, the lift hill, the big drop, two hills.
  const float hk[] = {0.0f, 0.0f, lift, -6.5f, lift * 0.55f, -5.0f, lift * 0.4f, -3.0f, 0.0f};
  // The nine heights bound eight equal sections of the lap. The first and last are equal so that
  // the loop closes, and the negative ones dip below the station.
  constexpr int kh = 8;
  Loop loop([&](float t) {
    const float u = t / (2.0f * kPi) * kh;
    // At the end of the lap u is 8, which would read past the last height; held at section 7, f
    // becomes 1 and the result is the final height.
    const int i = std::min(static_cast<int>(u), kh - 1);
    const float f = u - static_cast<float>(i);
    // The cosine easing is level at both ends of a section, so the sections join without a kink.
    // At stage 0, u = 1.5 is halfway up the lift hill, 7 above the station.
    const float s = 0.5f - 0.5f * std::cos(f * kPi);
    const float y = station.y + hk[i] + (hk[i + 1] - hk[i]) * s;
    // A slanted loop from the station on the near side out to the far corner of the park.
    return Vector3{station.x + a * (1.0f - std::cos(t)), y,
                   station.z - 0.5f * b * (std::sin(t) + 1.0f - std::cos(t))};
  });
  Merged frame;
  BuildTrack(frame, loop, look.theme, look.accent, 1.9f);
  frame.Add(Mesh::Box(), palette::Wood, {station.x - 2.6f, station.y - 0.5f, station.z},
            {3.6f, 0.4f, 10.0f});
  frame.Add(Mesh::Box(), look.accent, {station.x, station.y + 3.2f, station.z - 2.0f},
            {5.0f, 0.3f, 14.0f});
  frame.Into(*root, "Track");
  auto* view = root->AddComponent<Orvane::ParkCarView>();
  view->SeatPerBox = 2;
  std::vector<Keys> tracks;
  const int cars = park::kStageSeats[static_cast<std::size_t>(stage)] / 2;
  AddTrain(
      *root, loop, cars, 3.0f, 2,
      [&](Merged& m, int c) {
        m.Add(Mesh::Box(), c == 0 ? palette::StripeRed : look.theme, {0, 0.5f, 0},
              {2.4f, 0.9f, 2.7f});
        m.Add(Mesh::Box(), palette::Lemon, {0, 1.05f, 1.25f}, {2.4f, 0.5f, 0.3f});
        // Only the front car is red, so it has its own variant and the others share one.
        return c == 0 ? 0 : 1;
      },
      "Coaster" + std::to_string(look.parkID), 0.55f, 0.0f, tracks, *view);
  Finish(*root, std::move(tracks));
  return root;
}

}  // namespace

// The stage plays no part: the station stays put, and larger stages grow away from it.
Vector3 RideStation(const ParkLook& look, int) {
  const Vector3 top = park::BoardingPoint(look);
  return {top.x + 5.0f, top.y, top.z};
}

Vector3 RideExitPoint(const ParkLook& look, int stage) {
  const Vector3 station = RideStation(look, stage);
  return {station.x + 1.0f, 0.0f, station.z - 8.0f};
}

// The stage must be a valid index of kStageSeats, since the builders size their trains and rings
// from it.
std::unique_ptr<Node> MakeRide(const ParkLook& look, int stage) {
  switch (look.ride) {
    case RideKind::Cars:
      return CarRide(look, stage);
    case RideKind::Carousel:
      return Carousel(look, stage);
    case RideKind::Wheel:
      return Wheel(look, stage);
    case RideKind::Coaster:
      return Coaster(look, stage);
  }
  // A ride kind outside the four cases falls back to the car ride.
  return CarRide(look, stage);
}

}  // namespace content::harbour
