/*
 * Shows as many piers of the loaded dock as the port record gives it, keeps the end marker level
 * with the last open one and swaps the booth building at each rebuild. Init comes first, because
 * the other steps read the controller, the dock and the first pier's position that it stores.
 */
#include "scene/port/DockModelObj.h"

#include <string>

#include "core/ResourcesLoader.h"
#include "economy/OVDock.h"
#include "engine/scene/Node.h"
#include "scene/SceneEvents.h"
#include "scene/SceneGame.h"

namespace Orvane {

void DockModelObj::Init(KTGameCtr& ctr, OVDock& ovDock) {
  gameCtr = &ctr;
  dock = &ovDock;
  if (!Parking.empty() && Parking[0]) pos_0 = Parking[0]->LocalPosition();
  SetParking();
  SetRebuild();
}

void DockModelObj::SetEndZ(float z) {
  if (!EndPoint) return;
  const engine::Vector3 p = EndPoint->LocalPosition();
  EndPoint->SetLocalPosition({p.x, p.y, z});
}

void DockModelObj::SetParking() {
  const int n = PortManagerOf(*gameCtr).Record().DocksDic()[dock->DockID()];
  int k = 0;
  for (std::size_t i = 0; i < Parking.size(); ++i) {
    const bool open = static_cast<int>(i) < n;
    if (Parking[i]) Parking[i]->SetActive(open);
    if (open) ++k;
  }
  // Piers start at pos_0.z, so the last open one lies k - 1 spacings on: a dock of length 3 puts
  // the marker at pos_0.z + 18.83822.
  SetEndZ(static_cast<float>(k - 1) * kPierSpacing + pos_0.z);
}

bool DockModelObj::UpgradeDockLevel() {
  for (std::size_t j = 0; j < Parking.size(); ++j) {
    if (Parking[j] == nullptr || Parking[j]->ActiveSelf()) continue;
    // Here j is the index of the pier about to open, the same value as k - 1 in SetParking, so
    // both place the marker alike.
    SetEndZ(static_cast<float>(j) * kPierSpacing + pos_0.z);
    Parking[j]->SetActive(true);
    return true;
  }
  return false;
}

int DockModelObj::OpenPiers() const {
  int n = 0;
  for (const engine::Node* pier : Parking)
    if (pier && pier->ActiveSelf()) ++n;
  return n;
}

void DockModelObj::SetRebuild() {
  if (DockBuildModel) {
    engine::Node::Destroy(DockBuildModel);
    DockBuildModel = nullptr;
  }
  if (!Rebuild) return;
  DockBuildModel = ResourcesLoader::Load(
      "DockBuildModel" + std::to_string(dock->Record().RebuildTimes), kPortFolder, Rebuild, false);
}

void DockModelObj::InItWindComplete() {
  RaiseSceneEvent<EGameEvent::UpgradeDockIconPos>(dock, SliderPoint, UpPoint);
}

}  // namespace Orvane
