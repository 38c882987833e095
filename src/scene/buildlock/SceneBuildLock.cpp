#include "scene/buildlock/SceneBuildLock.h"

#include <algorithm>

#include "core/ResourcesLoader.h"
#include "economy/OVParkManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "scene/SceneGame.h"
#include "scene/buildlock/BuildLock.h"

namespace Orvane {

float SceneBuildLock::SlotZ(int index) {
  const int last = static_cast<int>(Mul.size()) - 1;
  return Mul[static_cast<std::size_t>(std::clamp(index, 0, last))];
}

void SceneBuildLock::InIt(KTGameCtr& ctr, std::vector<ScenePark*> parks) {
  gameCtr = &ctr;
  parkRoot = std::move(parks);
  OVParkManager& manager = ParkManagerOf(ctr);
  connections_ += manager.lockNextPark.Add(this, &SceneBuildLock::lockNextPark);
  const bool unlocked = manager.Record().UnLock && manager.NextParkID() != 0;
  if (unlocked) lockNextPark();
  SetMaskTrnas(unlocked);
}

void SceneBuildLock::lockNextPark() {
  OVParkManager& manager = ParkManagerOf(*gameCtr);
  // Every park is open: there is no site to show.
  if (manager.NextParkID() == 0) return;
  const float slot = SlotZ(manager.Record().ParkCounter);
  if (!buildLock) {
    if (!Build) {
      engine::Log::Error("the build site has no holder to load its model under");
      return;
    }
    Build->SetPosition({0.0f, 0.0f, slot});
    engine::Node* model = ResourcesLoader::Load(kName, kFolder, Build, false);
    buildLock = model ? model->GetComponent<BuildLock>() : nullptr;
    if (!buildLock) {
      engine::Log::Error("the build site model has no BuildLock");
      return;
    }
    buildLock->InIt(*gameCtr);
  } else {
    // A later park is offered: the site switched itself off after the last opening and stands
    // at the last slot, so it moves, starts afresh and shows again.
    Build->SetPosition({0.0f, 0.0f, slot});
    buildLock->ResetStages();
    buildLock->node().SetActive(true);
  }
  buildLock->InItWindComplete();
  SetMaskTrnas(true);
}

void SceneBuildLock::SetMaskTrnas(bool UnLock) {
  if (!mMask || !gameCtr) return;
  int i = ParkManagerOf(*gameCtr).Record().ParkCounter + (UnLock ? 1 : 0);
  if (i >= static_cast<int>(parkRoot.size())) i += 1;
  // Past the last slot (every park open or offered) the mask stays beyond the last park.
  mMask->SetPosition({0.0f, 0.0f, SlotZ(i)});
}

void SceneBuildLock::InItWindComplete() {
  if (!buildLock || !gameCtr) return;
  if (ParkManagerOf(*gameCtr).Record().UnLock) buildLock->InItWindComplete();
}

}  // namespace Orvane
