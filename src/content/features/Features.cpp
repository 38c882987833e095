/*
 * Registers the controller classes, the sprites and the window builders under their resource
 * paths. The builders look their sprites up under "Atlas/" when they run, so RegisterFeatureAtlas
 * has to be done before a window is built.
 */
#include "content/features/Features.h"

#include "content/features/FeatureAtlas.h"
#include "content/features/RotaryLayout.h"
#include "content/features/SignInLayout.h"
#include "content/features/TaskWindowLayout.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "features/signin/SignInCtr.h"
#include "features/tasks/TaskCtr.h"

namespace content {

void RegisterFeatures() {
  Orvane::TaskCtr::RegisterClass();
  Common::SignInCtr::RegisterClass();
  RegisterFeatureAtlas();
  engine::Resources::RegisterPrefab("UI/Home/TaskWindow", BuildTaskWindow);
  engine::Resources::RegisterPrefab("UI/Home/TaskBoxWindow", BuildTaskBoxWindow);
  engine::Resources::RegisterPrefab("UI/RotaryTableView", BuildRotaryTableView);
  engine::Resources::RegisterPrefab("UI/Common/SignInWindow", BuildSignInWindow);
}

}  // namespace content
