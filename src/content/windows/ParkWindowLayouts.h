#pragma once

#include <memory>

namespace engine {
class Node;
}

// The layouts of the places' windows and of the page's panels that show the places, in the
// page's style (content/hud/HudLayout.h).
namespace content::windows {

std::unique_ptr<engine::Node> BuildUpgradeParkView();
std::unique_ptr<engine::Node> BuildUpgradeSeatPopup();
std::unique_ptr<engine::Node> BuildUpgradeRoleView();
std::unique_ptr<engine::Node> BuildMapView();
// The production panel on its holder of the page's bottom bar.
void BuildProductionView(engine::Node& holder);
// The build-site controls on their full-screen holder of the page.
void BuildBuildLockView(engine::Node& holder);

}  // namespace content::windows
