/*
 * Makes the place windows available by name. RegisterWindowContent builds both atlases, then
 * registers a builder function under each window's "UI/" key; the node trees are made only when a
 * builder is called. The main page is registered here as well, through BuildDressedPage, which
 * takes the HUD's page and fills two of its holders.
 */
#include "content/windows/WindowContent.h"

#include "content/hud/KTPageLayout.h"
#include "content/windows/DecorationLayout.h"
#include "content/windows/DockLayout.h"
#include "content/windows/ParkWindowAtlas.h"
#include "content/windows/ParkWindowLayouts.h"
#include "content/windows/WindowAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "hud/windows/decoration/DecorationView.h"
#include "hud/windows/dock/UpgradeDockView.h"
#include "hud/windows/levelup/UpgradeRoleView.h"
#include "hud/windows/map/MapView.h"
#include "hud/windows/park/UpgradeParkView.h"
#include "hud/windows/park/UpgradeSeatPopup.h"

namespace content {

namespace {

// The page as the HUD lays it out, with the production panel and the build-site controls on
// the holders it keeps for them.
std::unique_ptr<engine::Node> BuildDressedPage() {
  auto root = hud::BuildKTPage();
  // A holder missing from the page gives null, and the page is then returned without that panel;
  // the path must match the HUD's node names exactly.
  if (engine::Node* production = root->Find("Maingame/BaseUI/Buttom/LeftBar/Production")) {
    windows::BuildProductionView(*production);
  }
  if (engine::Node* site = root->Find("Maingame/BaseUI/BuildLockView")) {
    windows::BuildBuildLockView(*site);
  }
  return root;
}

}  // namespace

void RegisterWindowContent() {
  // The builders refer to sprites by name, so both atlases are registered before a window can be
  // asked for.
  RegisterWindowAtlas();
  RegisterParkWindowAtlas();
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::UpgradeDockView::kName,
                                    windows::BuildUpgradeDockView);
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::DecorationView::kName,
                                    windows::BuildDecorationView);
  // The wrapper calls hud::BuildKTPage directly, not through this key, so taking over the key
  // cannot make it call itself.
  engine::Resources::RegisterPrefab("UI/KTPage", BuildDressedPage);
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::UpgradeParkView::kName,
                                    windows::BuildUpgradeParkView);
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::UpgradeSeatPopup::kName,
                                    windows::BuildUpgradeSeatPopup);
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::UpgradeRoleView::kName,
                                    windows::BuildUpgradeRoleView);
  engine::Resources::RegisterPrefab(std::string("UI/") + Orvane::MapView::kName,
                                    windows::BuildMapView);
}

}  // namespace content
