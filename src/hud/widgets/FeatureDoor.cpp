/*
 * Each public call first checks that its target exists, a prefab or a registered controller, and
 * only then passes the request on to the UI manager or the controller manager. A failed check ends
 * in NotThere, which logs what is missing and shows a localised message instead.
 */
#include "hud/widgets/FeatureDoor.h"

#include "core/ControllerManager.h"
#include "core/ui/UIManager.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "hud/widgets/MsgWindow.h"
#include "services/Localization.h"

namespace Orvane {

void FeatureDoor::OpenWindow(const std::string& name, const engine::Value& arg) {
  // The name "Shop" is looked up as "UI/Shop", but the UI manager gets it without the prefix.
  if (!engine::Resources::LoadPrefab("UI/" + name)) {
    NotThere("the window " + name);
    return;
  }
  UIManager::Instance().OpenWindow(name, arg);
}

void FeatureDoor::ShowController(const std::string& controller, const engine::Value& arg) {
  if (!ControllerManager::Instance().GetController(controller)) {
    NotThere("the controller " + controller);
    return;
  }
  ControllerManager::Instance().ShowController(controller, arg);
}

void FeatureDoor::SendMessage(const std::string& controller, const std::string& msg) {
  if (!ControllerManager::Instance().GetController(controller)) {
    NotThere("the controller " + controller);
    return;
  }
  ControllerManager::Instance().SendMessage(controller, msg);
}

void FeatureDoor::NotThere(const std::string& what) {
  engine::Log::Info(what + " is not in this build yet; the button opens nothing");
  MsgWindow::Show(Localization::Instance().GetValue("ComingSoon"));
}

}  // namespace Orvane
