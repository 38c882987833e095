/*
 * Ties a ride model to the simulation's ride. Init subscribes to the ride's start, stop, seat and
 * speed events, and the handlers turn lap times into animation speed. `customers` maps a seat
 * index to its figure: Board fills it, while OutBoard and TakeAnyRider remove the entry and leave
 * the figure to the caller. Release ends the subscriptions and belongs before the model's
 * destruction.
 */
#include "scene/park/ParkCar.h"

#include <string>

#include "economy/OVParkGameCar.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/Node.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/park/ParkCarSeat.h"
#include "scene/park/ParkCarView.h"

namespace Orvane {

void ParkCar::Init(OVParkGameCar& gameCar, int parkID, bool hideSeatSetting) {
  car = &gameCar;
  ParkIDStr = std::to_string(parkID);
  hideSeat = hideSeatSetting;
  animator = node().GetComponentInChildren<engine::animation::AnimationPlayer>(true);
  if (animator) {
    // The animation stands still until the first StartMove.
    animator->SetSpeed(0.0f);
    clipLength = animator->CurrentStateLength();
  }
  parkCarView = node().GetComponentInChildren<ParkCarView>(true);
  seats = node().GetComponentsInChildren<ParkCarSeat>(true);
  // Called directly for the seats already there, as the event is only connected below.
  SeatUp(hideSeat, static_cast<int>(car->seats.size()));
  connections_ += car->OnStartMove.Add(this, &ParkCar::StartMove);
  connections_ += car->OnStop.Add(this, &ParkCar::OnStop);
  connections_ += car->OnUpgradeSeat.Add(this, &ParkCar::SeatUp);
  connections_ += car->OnSpeedChange.Add(this, &ParkCar::UpdateSpeed);
}

void ParkCar::Release() {
  connections_.Disconnect();
  car = nullptr;
}

void ParkCar::SeatUp(bool hideseat, int total) {
  if (parkCarView) parkCarView->SeatUp(hideseat, total);
}

void ParkCar::StartMove(int, float time) {
  // A clip of length 4 and a lap time of 8 give speed 0.5, one cycle per lap.
  if (animator && time > 0.0f) animator->SetSpeed(clipLength / time);
  isStop = false;
}

void ParkCar::UpdateSpeed(float totalTime) {
  // Without the isStop check a speed change would set a resting ride in motion.
  if (isStop || !animator || totalTime <= 0.0f) return;
  animator->SetSpeed(clipLength / totalTime);
}

void ParkCar::OnStop(int) {
  isStop = true;
  if (animator) {
    animator->SetSpeed(0.0f);
    animator->ResetToFirstPose();
  }
}

void ParkCar::Board(int seatIndex, SceneCustomer* customer) {
  if (!customer || seatIndex < 0 || seatIndex >= static_cast<int>(seats.size())) return;
  customers[seatIndex] = customer;
  engine::Node& seat = seats[static_cast<std::size_t>(seatIndex)]->node();
  engine::Node& figure = customer->node();
  figure.SetParent(seat.Parent(), true);
  figure.SetPosition(seat.Position());
  // Figure and seat now share a parent, so the local rotation can be copied as it is.
  figure.SetLocalRotation(seat.LocalRotation());
  customer->SetFlyCar(ParkIDStr);
}

SceneCustomer* ParkCar::OutBoard(int seatIndex) {
  auto it = customers.find(seatIndex);
  if (it == customers.end() || it->second == nullptr) return nullptr;
  SceneCustomer* figure = it->second;
  customers.erase(it);
  figure->node().SetLocalScale(engine::Vector3::one());
  return figure;
}

SceneCustomer* ParkCar::TakeAnyRider() {
  for (auto it = customers.begin(); it != customers.end(); ++it) {
    if (it->second == nullptr) continue;
    SceneCustomer* figure = it->second;
    customers.erase(it);
    return figure;
  }
  return nullptr;
}

}  // namespace Orvane
