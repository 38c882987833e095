#include "scene/SceneTutorial.h"

#include "config/OVGameConfig.h"

namespace Orvane {

bool SceneTutorial::IsFinished(int) { return true; }

bool SceneTutorial::IsComplete() {
  return IsFinished(static_cast<int>(OVGameConfig::NewHandType::complete));
}

void SceneTutorial::Finish(int) {}

void SceneTutorial::AddToShow(int) {}

}  // namespace Orvane
