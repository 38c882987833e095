/*
 * Holds the parks' looks and works out, in a park's own frame, the points visitors follow: the
 * queue, the spiral round the tower, the boarding point and the ride exits. The spiral starts
 * where the queue ends, and boarding is where the spiral ends.
 */
#include "content/harbour/ParkLayout.h"

#include <cmath>

#include "content/harbour/HarbourLayout.h"
#include "content/showcase/scene/Palette.h"

namespace content::harbour::park {

namespace {
constexpr float kPi = 3.14159265f;

constexpr ParkLook kLooks[] = {
    {101001, RideKind::Cars, palette::Candy, palette::Lemon, 3.8f, 6.0f},
    {101002, RideKind::Carousel, palette::Lemon, palette::Candy, 4.6f, 5.0f},
    {101003, RideKind::Wheel, palette::Mint, palette::StripeBlue, 5.4f, 4.0f},
    {101004, RideKind::Coaster, palette::Lilac, palette::Mint, 6.2f, 8.0f},
};
}  // namespace

// An unknown ID gets the first park's look, so the reference is valid for any input.
const ParkLook& LookOf(int parkID) {
  for (const auto& look : kLooks)
    if (look.parkID == parkID) return look;
  return kLooks[0];
}

std::vector<engine::Vector3> QueuePoints(const ParkLook& look) {
  const float foot = kTowerCenter.z + look.towerRadius;
  return {{kParkRoadX, 0, kEntranceZ - 0.5f},
          {kParkRoadX, 0, 33.5f},
          {36.0f, 0, 33.5f},
          {36.0f, 0, 28.5f},
          {kTowerCenter.x, 0, 28.5f},
          {kTowerCenter.x, 0, foot}};
}

std::vector<engine::Vector3> TowerPoints(const ParkLook& look) {
  std::vector<engine::Vector3> points;
  constexpr int kSteps = 20;
  // Both ends are included, giving 21 points. At t = 0 the sine is 0 and the cosine 1, which is
  // exactly the queue's last point.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kSteps);
    const float a = t * kTowerTurns * 2.0f * kPi;
    points.push_back({kTowerCenter.x + look.towerRadius * std::sin(a), look.towerHeight * t,
                      kTowerCenter.z + look.towerRadius * std::cos(a)});
  }
  return points;
}

engine::Vector3 BoardingPoint(const ParkLook& look) { return TowerPoints(look).back(); }

engine::Vector3 RideExit(const ParkLook&, int stage) {
  return {66.0f + static_cast<float>(stage) * 2.0f, 0.0f, -24.0f};
}

}  // namespace content::harbour::park
