#pragma once

namespace content {

// Registers the windows of the places (the dock window "UI/UpgradeDockView", the decorations
// "UI/DecorationView", the park window "UI/UpgradeParkView", the new-attraction notice
// "UI/UpgradeSeatPopup", the level-up window "UI/UpgradeRoleView", the map "UI/MapView") and
// their atlases, and dresses the main page's production panel and build-site controls. Called
// after the HUD's content, whose page it wraps.
void RegisterWindowContent();

}  // namespace content
