/*
 * Mirrors the simulated boats and their visitors on screen, driven by the events of the docks and
 * boats. A new boat gets a pooled model with seated figures, waits out of sight and sails in; each
 * visitor event moves one figure from the boat to a queue mover, and the payment event hands it to
 * a walker. The boat's finish event sends the model out and back to its pool. The maps tie these
 * events together: boatObj by boat, boatSceneCustomer by model and Platforms by visitor. InIt must
 * run before any event arrives.
 */
#include "scene/port/SceneBoatView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/OVGameConfig.h"
#include "core/ObjPool.h"
#include "data/NumUtils.h"
#include "economy/OVDock.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "scene/SceneEvents.h"
#include "scene/SceneGame.h"
#include "scene/SceneTutorial.h"
#include "scene/figures/CustomerManager.h"
#include "scene/figures/SceneCustomer.h"
#include "scene/port/DockGame.h"
#include "scene/port/DockPath.h"
#include "scene/port/SceneBoatModel.h"
#include "scene/port/SceneDock.h"

namespace Orvane {

namespace {
// Wait between a boat's finish event and the start of its way out.
constexpr float kDepartureDelay = 0.7f;
// The sail-in time is cut by the turn towards the pier; a big boat makes no turn.
constexpr float kTurnAllowance = 0.3f;
// A new model stays here during its delay, until StartMove puts it on the first point of its
// route.
const engine::Vector3 kHidden{1000.0f, 1.0f, 1.0f};
}  // namespace

int SceneBoatView::DockIndexOf(int DockID) {
  const auto& ids = OVGameConfig::DefaultDockID;
  auto it = std::find(ids.begin(), ids.end(), DockID);
  // An ID that is not in the list counts as the first dock.
  return it == ids.end() ? 0 : static_cast<int>(it - ids.begin());
}

void SceneBoatView::InIt(KTGameCtr& _gameCtr, std::vector<SceneDock*> _DockRoot) {
  for (std::size_t i = 0; i < dockNodes.size() && i < OVGameConfig::DefaultDockID.size(); ++i)
    porkToParkNodes[OVGameConfig::DefaultDockID[i]] = dockNodes[i];
  gameCtr = &_gameCtr;
  docks.clear();
  for (OVDock* dock : PortManagerOf(*gameCtr).Docks()) docks[dock->DockID()] = dock;
  dockPath = GetComponent<DockPath>();
  DockRoot = std::move(_DockRoot);
  for (OVDock* dock : PortManagerOf(*gameCtr).Docks()) AddDockBoatEvent(*dock);
  for (OVDock* dock : PortManagerOf(*gameCtr).Docks()) {
    // Boats already present get their model here directly, as the subscriptions above only report
    // boats that start later. This way also skips the pause in AddBoat.
    for (const BoatPtr& boat : dock->boats) CreatBoat(dock->DockID(), boat, boat->GetModelID());
  }
}

void SceneBoatView::AddDockBoatEvent(OVDock& dock) {
  docks[dock.DockID()] = &dock;
  dockConnections_ += dock.StartCreatBoat.Add(this, &SceneBoatView::AddBoat);
  // All three subscriptions are collected in one member, so a dock added later is handled like
  // those bound in InIt.
  dockConnections_ +=
      dock.OnStartCreatCustomerToPool.Add(this, &SceneBoatView::OnCreatCustomerToPool);
  dockConnections_ += dock.OnCreatGold.Add(this, &SceneBoatView::OnCreatGold);
}

bool SceneBoatView::IsNewHand() const { return gameCtr && SceneTutorial::IsComplete(*gameCtr); }

void SceneBoatView::GetSpeed(float maxTime) {
  // The speed that covers the small-boat route in exactly maxTime: 132.5 units in 26.5 seconds
  // give 5. A time of zero or less leaves the speed as it was.
  if (maxTime > 0.0f) BoatSpeed = dockPath->MaxDistance() / maxTime;
}

float SceneBoatView::DelayTime(int DockIDIndex, int OVParkingSpace, float maxTime,
                               bool IsBigBoat) const {
  if (BoatSpeed <= 0.0f) return 0.0f;
  // What is left of the time after sailing is spent waiting. At speed 5 with 30 seconds, a small
  // boat waits 30 - 26.5 = 3.5, and a big one 30 - 24.8 + 0.3 = 5.5. A boat that is already late
  // waits 0 before the allowance is added.
  const float delay = std::max(
      maxTime - dockPath->CurDistance(DockIDIndex, OVParkingSpace, IsBigBoat) / BoatSpeed, 0.0f);
  return IsBigBoat ? delay + kTurnAllowance : delay;
}

void SceneBoatView::AddBoat(const BoatPtr& boat, int DockID) {
  // Until the tutorial is complete, each new boat pauses the port; its model is created all the
  // same.
  if (!IsNewHand()) PortManagerOf(*gameCtr).Pause();
  CreatBoat(DockID, boat, boat->GetModelID());
}

void SceneBoatView::CreatBoat(int DockID, const BoatPtr& boat, int boatModelId) {
  auto* pooled = ObjPool::GetObj<PooledObj>(std::to_string(boatModelId));
  // Without a model the boat gets no entry in boatObj, so its visitors later appear with a fresh
  // figure and a warning.
  if (pooled == nullptr) return;
  engine::Node* model = pooled->GetNode();
  model->SetLocalPosition(kHidden);
  model->SetName(std::to_string(boatModelId));
  // Every boat on screen leaves when the simulation lets it go, also one that was already at
  // its dock when the scene was bound.
  boatObj[boat.get()] =
      BoatOnScreen{boat, model, boat->OnFinishStep.Add(this, &SceneBoatView::MoveComplete)};
  Arrive(model, boat, DockID);
}

void SceneBoatView::Arrive(engine::Node* model, const BoatPtr& boat, int DockID) {
  const int space = boat->GetParkingSpaceID();
  const int dockIndex = DockIndexOf(DockID);
  // A boat that takes more than one parking space is a big one, and its first route point and turn
  // differ.
  const bool big = boat->ParkingSpace.size() > 1;
  const float maxTime = OVGameConfig::BaseTimeStep * static_cast<float>(boat->MaxTime) - 0.3f;
  // Set by the first boat with a positive time and then shared, so later boats with more time
  // start later instead of sailing slower.
  if (BoatSpeed == 0.0f) GetSpeed(maxTime);
  BoatModelRole(model, *boat);
  const float delay = DelayTime(dockIndex, space, maxTime, big);
  // The model may be gone when the delayed call or the end of the move comes, so both test this
  // token before they touch it.
  std::weak_ptr<const void> life = model->LifeToken();
  auto sail = [this, model, life, dockIndex, space, big] {
    if (life.expired()) return;
    auto* boatModel = model->GetComponent<SceneBoatModel>();
    if (boatModel) boatModel->EnableEffect();
    dockPath->StartMove(dockIndex, *model, BoatSpeed, space, big, [model, life] {
      if (life.expired()) return;
      if (auto* m = model->GetComponent<SceneBoatModel>()) m->OnDestroyEffect();
    });
  };
  if (delay > 0.0f) {
    Invoke(sail, delay);
  } else {
    sail();
  }
}

void SceneBoatView::BoatModelRole(engine::Node* model, OVBoat& boat) {
  auto* boatModel = model->GetComponent<SceneBoatModel>();
  if (!boatModel) return;
  std::vector<SceneCustomer*> seated;
  for (int i = 0; i < boat.MaxSize; ++i) {
    SceneCustomer* figure = ObjPool::FastGetCustomer<SceneCustomer>();
    // A figure that cannot be had is skipped, so the list may be shorter than MaxSize. Figures
    // beyond the seats are listed as well and can still step ashore.
    if (!figure) continue;
    figure->SetMoveType(SceneCustomer::RoleMoveType::nil);
    boatModel->SetDate(figure);
    seated.push_back(figure);
  }
  boatSceneCustomer[model] = std::move(seated);
}

void SceneBoatView::OnCreatCustomerToPool(const BoatPtr& boat, int DockID,
                                          const CustomerPtr& customer) {
  if (!CustomerManager::curvyMovePool) return;
  // The mover is taken before a figure is known, which is why the exit without a figure has to
  // reset it.
  CurveMovePlatform* mover = CustomerManager::curvyMovePool->GetPlatForm();
  mover->OnStart(customer->CurTimeSec(), customer->MaxTimeSec());
  SceneCustomer* figure = nullptr;
  auto onScreen = boatObj.find(boat.get());
  if (onScreen != boatObj.end()) {
    auto list = boatSceneCustomer.find(onScreen->second.model);
    if (list != boatSceneCustomer.end() && !list->second.empty()) {
      // Figures leave in the order they were seated. The list goes with its last figure, and later
      // visitors of this boat draw new ones from the pool.
      figure = list->second.front();
      list->second.erase(list->second.begin());
      if (list->second.empty()) boatSceneCustomer.erase(list);
    }
  } else {
    engine::Log::Warning("a visitor stepped off a boat that is not on screen");
  }
  if (!figure) figure = ObjPool::FastGetCustomer<SceneCustomer>();
  if (!figure) {
    mover->Reset();
    return;
  }
  figure->SetMoveType(SceneCustomer::RoleMoveType::Move);
  mover->SetSceneCustomer(figure);
  const int dockIndex = DockIndexOf(DockID);
  SceneDock* view = dockIndex < static_cast<int>(DockRoot.size())
                        ? DockRoot[static_cast<std::size_t>(dockIndex)]
                        : nullptr;
  engine::paths::WaypointPath* queue =
      view && view->dockGame ? view->dockGame->queueSpline : nullptr;
  // The queue path is null when the dock place or its holder is missing; the mover is started with
  // it either way.
  mover->StartMove(queue, customer,
                   [figure] { figure->SetMoveType(SceneCustomer::RoleMoveType::InThePlay); });
  // OnCreatGold looks up the figure by this same visitor when the payment comes.
  Platforms[customer.get()] = mover;
}

void SceneBoatView::OnCreatGold(int dockID, const BigNumber& big, const CustomerPtr& customer) {
  auto found = Platforms.find(customer.get());
  if (found == Platforms.end()) {
    engine::Log::Warning("a visitor paid at a dock without a figure in its queue");
    return;
  }
  // Copied out before the erase, which makes the iterator invalid.
  CurveMovePlatform* queueMover = found->second;
  Platforms.erase(found);
  RaiseSceneEvent<EGameEvent::WaveNumbersEffectPlay>(queueMover->node().Position(),
                                                     NumUtils::SimpleToNormalValue(big),
                                                     OVGameConfig::DefaultPortID);
  NodeMovePlatform* walker = CustomerManager::nodeMovePool->GetPlatForm();
  SceneCustomer* figure = queueMover->sceneCustomer;
  walker->SetSceneCustomer(figure);
  // Position and figure are taken from the queue mover before this reset, and nothing below reads
  // it again.
  queueMover->Reset();
  if (figure) figure->SetMoveType(SceneCustomer::RoleMoveType::InThePlayEnd);
  // A dock without configured nodes yields a default OVNode here, and the lookup adds it to the
  // map.
  const OVNode way = porkToParkNodes[dockID];
  walker->StartMove(way.form, way.to, customer->MaxTimeSec(), nullptr, customer, 0.0f);
  CustomerManager::toPark0[customer.get()] = walker;
  const int step = static_cast<int>(OVGameConfig::NewHandType::ClickAddSpeed1);
  // Each payment adds the step again until the tutorial records it as finished.
  if (!SceneTutorial::IsFinished(*gameCtr, step)) SceneTutorial::AddToShow(*gameCtr, step);
}

void SceneBoatView::MoveComplete(OVBoat& boat, int count) {
  auto found = boatObj.find(&boat);
  if (found == boatObj.end()) {
    engine::Log::Warning("a boat left that is not on screen");
    return;
  }
  engine::Node* model = found->second.model;
  // Index and space are copied now because the boat may have changed by the time the delayed call
  // runs; the pointer kept beside them serves only as the map key.
  const int dockIndex = DockIndexOf(boat.DockID);
  const int space = boat.GetParkingSpaceID();
  const OVBoat* key = &boat;
  std::weak_ptr<const void> life = model->LifeToken();
  Invoke(
      [this, model, life, key, dockIndex, space, count] {
        if (life.expired()) return;
        auto* boatModel = model->GetComponent<SceneBoatModel>();
        if (boatModel) boatModel->EnableEffect();
        // The count sent with the event, not the boat's list of spaces, decides whether it leaves
        // as a big boat.
        dockPath->EndMove(dockIndex, *model, BoatSpeed, space, count > 1, [this, model, life, key] {
          if (life.expired()) return;
          if (auto* pooled = model->GetComponent<PooledObj>()) pooled->DestroyObj();
          // Dropping the entry also releases the boat and its finish subscription, so this waits
          // until the model has sailed out.
          boatObj.erase(key);
          if (auto* m = model->GetComponent<SceneBoatModel>()) m->OnDestroyEffect();
        });
      },
      kDepartureDelay);
}

}  // namespace Orvane
