/*
 * Forwards the scene's tutorial queries and commands to the game's NewHandCtr, looked up afresh on
 * each call, so nothing is stored here.
 */
#include "scene/SceneTutorial.h"

#include "config/OVGameConfig.h"
#include "features/tutorial/NewHandCtr.h"

namespace Orvane {

namespace {

// Null both without a controller and with one that has no model, so a single null check lets
// callers use Model().
NewHandCtr* Tutorial(const KTGameCtr& game) {
  NewHandCtr* tutorial = NewHandCtr::Of(game);
  return tutorial && tutorial->HasModel() ? tutorial : nullptr;
}

}  // namespace

bool SceneTutorial::IsFinished(const KTGameCtr& game, int step) {
  NewHandCtr* tutorial = Tutorial(game);
  return !tutorial || tutorial->Model().IsCurIDNewHand(step);
}

bool SceneTutorial::IsComplete(const KTGameCtr& game) {
  return IsFinished(game, static_cast<int>(OVGameConfig::NewHandType::complete));
}

void SceneTutorial::Finish(const KTGameCtr& game, int step) {
  if (NewHandCtr* tutorial = Tutorial(game)) tutorial->Finish(step);
}

void SceneTutorial::AddToShow(const KTGameCtr& game, int step) {
  if (NewHandCtr* tutorial = Tutorial(game)) tutorial->AddToShow(step);
}

}  // namespace Orvane
