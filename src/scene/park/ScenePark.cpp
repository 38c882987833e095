/*
 * Follows a park's simulation events and hands each visitor's figure from one carrier to the next.
 * It goes from a queue walker to a tower climber, a ride seat, the outBoardCustomer list and at
 * last a walker registered in CustomerManager::toPark0, where the next park looks it up. The three
 * deques are first in, first out, and their front is taken without comparing visitors, so events
 * must arrive in the order in which visitors joined. Init sets `park` and `gameCtr` before it
 * connects the handlers that use them.
 */
#include "scene/park/ScenePark.h"

#include <cmath>
#include <utility>

#include "core/ObjPool.h"
#include "core/ResourcesLoader.h"
#include "core/ui/UIManager.h"
#include "economy/OVPark.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/paths/PathGraph.h"
#include "engine/scene/Node.h"
#include "scene/SceneEvents.h"
#include "scene/SceneGame.h"
#include "scene/SceneTutorial.h"
#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/park/ParkCar.h"
#include "scene/park/ParkGame.h"
#include "scene/port/ScenePort.h"

namespace Orvane {

namespace {

constexpr const char* kStagePopup = "UpgradeSeatPopup";

int Step(OVGameConfig::NewHandType type) { return static_cast<int>(type); }

}  // namespace

std::string ScenePark::Folder() const { return "Scene/" + std::to_string(park->ParkID()); }

int ScenePark::GetID() { return park ? park->ParkID() : 0; }

ScenePark* ScenePark::Init(KTGameCtr& ctr, OVPark& ovPark) {
  enterToExit.clear();
  // Pairs (3, 7) and (3, 9) give enterToExit[3] = {7, 9}, so one entrance can have several exits.
  for (const OVNode& pair : nodes) enterToExit[pair.form].push_back(pair.to);
  gameCtr = &ctr;
  park = &ovPark;
  ResourcesLoader::Load("ParkRoot", Folder(), GetNode(), false);
  // The first stage is built by a direct call, as OnSceneChange is connected afterwards. With
  // parkGame and parkCar still null it skips the popup and the teardown.
  OnSenceChange(park->ParkSenceIndex());
  InitCustomer();
  InItManager();
  return this;
}

void ScenePark::InitCustomer() {
  connections_ += park->OnCustomerStartQueue.Add(this, &ScenePark::OnCustomerStartQueue);
  connections_ += park->OnCustomerStartTower.Add(this, &ScenePark::OnCustomerStartTower);
  connections_ += park->OnCustomerStartGame.Add(this, &ScenePark::OnCustomerStartGame);
  connections_ += park->OnCustomerEndGame.Add(this, &ScenePark::OnCustomerEndGame);
  connections_ += park->OnSceneChange.Add(this, &ScenePark::OnSenceChange);
  connections_ += park->OnDropCustomer.Add(this, &ScenePark::OnDropCustomer);
  connections_ += park->TransporterToNext().OnCustomerStartMove.Add(
      this, &ScenePark::OnCustomerStartMoveToNext);
}

void ScenePark::InItManager() {
  OVManager& managers = park->Managers();
  connections_ += managers.LockManager.Add(this, &ScenePark::LockManager);
  // Managers already in the record are placed here, because the subscription covers only later
  // unlocks. The record's keys are ids as text, and std::stoi throws on a key that does not start
  // with a number.
  for (const auto& [id, count] : managers.Record().ManagerDetail) {
    if (count > 0) LockManager(std::stoi(id));
  }
}

void ScenePark::LockManager(int ID) {
  PlaceManagerModel(park->ParkID(), ID, node(), ManagerPoint, Manager);
}

void ScenePark::ReturnRiders() {
  if (!parkCar) return;
  while (SceneCustomer* figure = parkCar->TakeAnyRider()) figure->DestroyObj();
}

// Replaces the stage models: the old ones are released and destroyed first, then the ground, ride
// and holder of the new index are loaded and bound.
void ScenePark::OnSenceChange(int index) {
  if (parkGame || parkCar) {
    UIManager::Instance().OpenWindow(kStagePopup, engine::Value::Of(park->ParkID()));
    if (parkGame) {
      // Release destroys the ground model passed to Init; the holder is destroyed separately
      // afterwards.
      parkGame->Release();
      engine::Node::Destroy(holder_);
    }
    // Riders still seated go back to the pool rather than down with the old ride.
    ReturnRiders();
    if (parkCar) {
      parkCar->Release();
      engine::Node::Destroy(ride_);
    }
    parkGame = nullptr;
    // Cleared because parkCar is only assigned again if the new ride loads; otherwise it would
    // point into the destroyed one.
    parkCar = nullptr;
  }
  const std::string stage = std::to_string(index);
  // For index 2 the names are "l2", "GSC2" and "g2" in the park's folder.
  ground_ = ResourcesLoader::Load("l" + stage, Folder(), GetNode(), false);
  ride_ = ResourcesLoader::Load("GSC" + stage, Folder(), GetNode(), false);
  holder_ = ResourcesLoader::Load("g" + stage, Folder(), GetNode(), false);
  if (ride_) {
    parkCar = ride_->AddComponent<ParkCar>();
    parkCar->Init(*park->gameCar, park->ParkID(), park->Setting().hideSeat);
  }
  parkGame = holder_ ? holder_->GetComponent<ParkGame>() : nullptr;
  if (parkGame) parkGame->Init(ground_, *park);
}

void ScenePark::InItWindComplete() {
  if (parkGame) parkGame->InItWindComplete();
}

void ScenePark::Update() {
  if (!park) return;
  if (parkGame) {
    parkGame->UpdateNum(park->Queue().CurVolume(), park->Queue().MaxVolume,
                        park->Tower().CurVolume(), park->Tower().MaxVolume);
  }
  SetfireworksPoint();
}

void ScenePark::SetfireworksPoint() {
  if (park) UpdateFireworks(fireworksPoint, park->ParkID());
}

std::vector<engine::Vector3> ScenePark::GetPointsBetweens(engine::Vector3 from,
                                                          engine::Vector3 to) {
  const engine::Vector3 d = to - from;
  const float length = d.Magnitude();
  // A distance of 3.7 gives n = 3 and points at 0, 1 and 2, leaving a last gap of 1.7. Below 1
  // only `from` remains.
  const int n = std::max(1, static_cast<int>(length));
  std::vector<engine::Vector3> points;
  points.reserve(static_cast<std::size_t>(n));
  points.push_back(from);
  // The zero vector avoids a division by zero when both ends coincide.
  const engine::Vector3 unit = length > 0.0f ? d / length : engine::Vector3::zero();
  for (int i = 1; i < n; ++i) points.push_back(from + unit * static_cast<float>(i));
  return points;
}

NodeMovePlatform* ScenePark::FreshWalker(engine::Vector3 at) {
  NodeMovePlatform* walker = CustomerManager::nodeMovePool->GetPlatForm();
  walker->GetNode()->SetPosition(at);
  // If the pool gives no figure, the walker is still returned, without one.
  if (auto* figure = ObjPool::FastGetCustomer<SceneCustomer>()) {
    figure->SetMoveType(SceneCustomer::RoleMoveType::Move);
    walker->SetSceneCustomer(figure);
  }
  return walker;
}

void ScenePark::OnCustomerStartQueue(const CustomerPtr& cus) {
  NodeMovePlatform* walker = nullptr;
  auto found = CustomerManager::toPark0.find(cus.get());
  if (found != CustomerManager::toPark0.end()) {
    walker = found->second;
    // Being listed in toPark0 is what tells OnCustomerStartMoveToNext that a visitor passed the
    // queue. One who joins must be taken out, or the way off the ride would be treated as passing
    // by.
    CustomerManager::toPark0.erase(found);
  } else {
    engine::Log::Error(kNoWalker);
    auto graph = engine::paths::PathGraph::Current();
    // With no walker to take over, a new one starts at the entrance node, or at the park's own
    // position if there is no graph.
    walker = FreshWalker(graph ? graph->Position(EnterGamePoint) : node().Position());
  }
  queuePlatforms.push_back(walker);
  std::vector<engine::Vector3> points;
  const engine::Vector3 from = walker->GetNode()->Position();
  const std::vector<engine::Vector3> queue = parkGame && parkGame->queueSpline
                                                 ? parkGame->queueSpline->Points()
                                                 : std::vector<engine::Vector3>{};
  if (!queue.empty()) {
    // The walk leads from where the walker stands to the queue's start. GetPointsBetweens leaves
    // its end point out, so queue.front() is not doubled by the insert.
    points = GetPointsBetweens(from, queue.front());
    points.insert(points.end(), queue.begin(), queue.end());
  } else {
    points.push_back(from);
  }
  walker->StartMove(points, 1, cus->MaxTimeSec(), nullptr, cus, 0.0f);
  // Until the RightSlide step is finished, each visitor who joins the queue pauses the park
  // manager and its own walker.
  if (!RightnewHand()) {
    ParkManagerOf(*gameCtr).Pause();
    walker->ForcePause();
  }
}

// True once RightSlide is finished. Before that the call also acts: it finishes ClickAddSpeed1 if
// that is still open and puts RightSlide up to be shown.
bool ScenePark::RightnewHand() {
  if (SceneTutorial::IsFinished(*gameCtr, Step(OVGameConfig::NewHandType::RightSlide))) return true;
  const int first = Step(OVGameConfig::NewHandType::ClickAddSpeed1);
  if (!SceneTutorial::IsFinished(*gameCtr, first)) SceneTutorial::Finish(*gameCtr, first);
  SceneTutorial::AddToShow(*gameCtr, Step(OVGameConfig::NewHandType::RightSlide));
  return false;
}

// Called at each ride end; the checks make it do nothing once both steps are finished.
void ScenePark::LeftnewHand() {
  const int third = Step(OVGameConfig::NewHandType::ClickAddSpeed2);
  if (!SceneTutorial::IsFinished(*gameCtr, third)) SceneTutorial::Finish(*gameCtr, third);
  const int fourth = Step(OVGameConfig::NewHandType::LeftSlide);
  if (!SceneTutorial::IsFinished(*gameCtr, fourth)) SceneTutorial::AddToShow(*gameCtr, fourth);
}

void ScenePark::OnCustomerStartTower(const CustomerPtr& cus) {
  if (queuePlatforms.empty()) {
    engine::Log::Error(kNoQueue);
    return;
  }
  NodeMovePlatform* walker = queuePlatforms.front();
  queuePlatforms.pop_front();
  CurveMovePlatform* climber = CustomerManager::curvyMovePool->GetPlatForm();
  climber->SetSceneCustomer(walker->sceneCustomer);
  climber->OnStart(cus->CurTimeSec(), cus->MaxTimeSec());
  climber->StartMove(parkGame ? parkGame->towerSpline : nullptr, cus, nullptr);
  towerPlatforms.push_back(climber);
  // Reset clears the walker's sceneCustomer and returns it to the pool, so it must follow the
  // handover to the climber.
  walker->Reset();
}

void ScenePark::OnCustomerStartGame(int seatIndex, const CustomerPtr&, const std::string& gold,
                                    ParkSetting::CreatGoldPosition setting) {
  if (towerPlatforms.empty()) {
    engine::Log::Error(kNoTower);
    return;
  }
  CurveMovePlatform* climber = towerPlatforms.front();
  towerPlatforms.pop_front();
  SceneCustomer* figure = climber->sceneCustomer;
  // The finishTower effect has to be raised before Board moves the figure, so that it appears
  // where the climb ended. The onCar effect comes after Board, at the seat.
  if (figure && setting == ParkSetting::CreatGoldPosition::finishTower) {
    RaiseSceneEvent<EGameEvent::WaveNumbersEffectPlay>(figure->node().Position(), gold,
                                                       park->ParkID());
  }
  climber->Reset();
  if (!figure) return;
  if (parkCar && seatIndex >= 0 && seatIndex < static_cast<int>(parkCar->seats.size())) {
    parkCar->Board(seatIndex, figure);
  } else {
    // Without a ride or a matching seat the figure is given up, and the return skips the onCar
    // effect.
    engine::Log::Errorf("the ride of park {} has no seat {}", park->ParkID(), seatIndex);
    figure->DestroyObj();
    return;
  }
  if (setting == ParkSetting::CreatGoldPosition::onCar) {
    RaiseSceneEvent<EGameEvent::WaveNumbersEffectPlay>(figure->node().Position(), gold,
                                                       park->ParkID());
  }
}

void ScenePark::OnCustomerEndGame(int seatIndex, const CustomerPtr&) {
  LeftnewHand();
  if (!parkCar) return;
  // The seat can be empty, for instance after a stage change. Nothing is queued then, and the move
  // to the next park falls back on a new figure.
  if (SceneCustomer* figure = parkCar->OutBoard(seatIndex)) outBoardCustomer.push_back(figure);
}

// Handles two kinds of leavers: visitors still listed in toPark0, who never joined this queue and
// keep their walker, and visitors from the ride, who get a walker from the pool.
void ScenePark::OnCustomerStartMoveToNext(const CustomerPtr& customer) {
  auto found = CustomerManager::toPark0.find(customer.get());
  if (found != CustomerManager::toPark0.end()) {
    // It passed the full queue: on from the entrance towards one of its exits.
    NodeMovePlatform* walker = found->second;
    // The destination of the walk that brought the visitor here is the entrance node, the key for
    // its exits.
    const int k = walker->node.to;
    auto exits = enterToExit.find(k);
    int exit = exitFallback;
    if (exits != enterToExit.end() && !exits->second.empty()) {
      exit = exits->second[static_cast<std::size_t>(
          engine::Random::Range(0, static_cast<int>(exits->second.size())))];
    } else {
      engine::Log::Warningf("park {} names no exit for node {}", park->ParkID(), k);
    }
    // The toPark0 entry stays, and this call sets node.to to the exit, so the next lookup carries
    // on from there.
    walker->StartMove(k, exit, customer->MaxTimeSec(), nullptr, customer, 0.0f);
    if (walker->sceneCustomer)
      walker->sceneCustomer->SetMoveType(SceneCustomer::RoleMoveType::Move);
    return;
  }
  SceneCustomer* figure = nullptr;
  if (!outBoardCustomer.empty()) {
    // Figures leave in the order they got off; they are not matched to the visitor in the event.
    figure = outBoardCustomer.front();
    outBoardCustomer.pop_front();
  }
  NodeMovePlatform* walker = CustomerManager::nodeMovePool->GetPlatForm();
  std::vector<engine::Vector3> way;
  int to = exitFallback;
  if (parkGame && !parkGame->outSpline.empty()) {
    SplineAndNode& out = parkGame->outSpline[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(parkGame->outSpline.size())))];
    way = out.GetWayPoints();
    to = out.To;
  } else if (auto graph = engine::paths::PathGraph::Current()) {
    way = graph->FindPath(EnterGamePoint, exitFallback).points;
  }
  // A rider whose seat went with an old stage still walks out: a fresh figure takes its place.
  if (!figure) figure = ObjPool::FastGetCustomer<SceneCustomer>();
  if (figure) {
    walker->SetSceneCustomer(figure);
    if (!way.empty()) walker->GetNode()->SetPosition(way.front());
  }
  walker->StartMove(way, to, customer->MaxTimeSec(), nullptr, customer, 0.0f);
  // Registered under the visitor's address, so that the next park finds this walker whether the
  // visitor queues there or passes.
  CustomerManager::toPark0[customer.get()] = walker;
  if (figure) figure->SetMoveType(SceneCustomer::RoleMoveType::InThePlayEnd);
}

void ScenePark::OnDropCustomer(const CustomerPtr&) {
  if (!parkCar) return;
  // The event's visitor is not looked at: the figure on the lowest occupied seat goes, and an
  // empty ride loses none.
  if (SceneCustomer* figure = parkCar->TakeAnyRider()) figure->DestroyObj();
}

}  // namespace Orvane
