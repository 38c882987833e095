#pragma once

#include <map>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/scene/Component.h"

namespace engine::animation {
class AnimationPlayer;
}

namespace Orvane {

class OVParkGameCar;
class ParkCarSeat;
class ParkCarView;
class SceneCustomer;

// A park's ride on screen: its animation runs one cycle per ride lap while the simulation's
// ride runs, and its seats carry the figures of the riders.
class ParkCar : public engine::Component {
 public:
  engine::animation::AnimationPlayer* animator = nullptr;
  OVParkGameCar* car = nullptr;
  std::vector<ParkCarSeat*> seats;
  ParkCarView* parkCarView = nullptr;
  std::map<int, SceneCustomer*> customers;
  float clipLength = 0.0f;
  bool isStop = true;
  // The ride's park id as text (the figures' ride clip).
  std::string ParkIDStr;
  bool hideSeat = false;

  void Init(OVParkGameCar& gameCar, int parkID, bool hideSeatSetting);
  void Release();
  void StartMove(int seat, float time);
  void UpdateSpeed(float totalTime);
  void OnStop(int seatIndex);
  void Board(int seatIndex, SceneCustomer* customer);
  SceneCustomer* OutBoard(int seatIndex);
  // Takes a seated figure off (the lowest seat first); none when no one sits.
  SceneCustomer* TakeAnyRider();

 private:
  void SeatUp(bool hideseat, int total);

  engine::Connections connections_;
};

}  // namespace Orvane
