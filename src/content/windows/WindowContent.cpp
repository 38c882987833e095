#include "content/windows/WindowContent.h"

#include <string>

#include "content/windows/DecorationLayout.h"
#include "content/windows/DockLayout.h"
#include "content/windows/WindowAtlas.h"
#include "engine/resources/Resources.h"
#include "hud/windows/decoration/DecorationView.h"
#include "hud/windows/dock/UpgradeDockView.h"

namespace content {

void RegisterWindowContent() {
  RegisterWindowAtlas();
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::UpgradeDockView::kName,
                                    windows::BuildUpgradeDockView);
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::DecorationView::kName,
                                    windows::BuildDecorationView);
}

}  // namespace content
