/*
 * Registers the controller classes and the builders of the page and windows, so that they can be
 * created by name later.
 */
#include "content/hud/HudContent.h"

#include "content/hud/KTPageLayout.h"
#include "content/hud/WindowLayouts.h"
#include "engine/resources/Resources.h"
#include "features/settings/SettingCtr.h"
#include "features/tutorial/NewHandCtr.h"
#include "hud/widgets/MsgWindow.h"

namespace content {

void RegisterHudContent() {
  Common::SettingCtr::RegisterClass();
  Orvane::NewHandCtr::RegisterClass();
  engine::Resources::RegisterPrefab("UI/KTPage", hud::BuildKTPage);
  // The path is built from the window's own name constant, so the two stay in step if it is
  // renamed.
  engine::Resources::RegisterPrefab(std::string("UI/") + Common::SettingCtr::kWindow,
                                    hud::BuildSettingWindow);
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::MsgWindow::kName,
                                    hud::BuildMsgWindow);
}

}  // namespace content
