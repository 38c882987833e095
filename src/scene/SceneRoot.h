#pragma once

#include <functional>
#include <vector>

#include "economy/OVCustomer.h"
#include "engine/core/Connection.h"
#include "engine/scene/Component.h"
#include "game/ISceneRoot.h"

namespace Orvane {

class OVPark;
class SceneBuildLock;
class ScenePark;
class ScenePort;

// The game scene's root component on the object "SceneRoot": binds the scene's views to the
// simulation once per scene load — the mover pools, a park view per open park (in order), the
// port, the renumbering of the path graph — and walks the visitors who leave the last park to
// the exit.
class SceneRoot : public engine::Component, public ISceneRoot {
 public:
  // Path-graph node of the exit.
  int EndPoint = 0;
  KTGameCtr* gameCtr = nullptr;
  std::vector<ScenePark*> parkRoot;
  int curParkindex = 0;
  std::vector<ScenePark*> sceneParks;
  ScenePort* scenePort = nullptr;
  // The next park's construction site, when the scene has one.
  SceneBuildLock* buildSite = nullptr;

  void Init(KTGameCtr& controller, std::function<void()> onLoadingFinish) override;
  void InItWindComplete() override;

  void OnDestroy() override;

 private:
  void InitPark(OVPark& park);
  void KillCustomer(const CustomerPtr& customer);

  engine::Connections connections_;
};

}  // namespace Orvane
