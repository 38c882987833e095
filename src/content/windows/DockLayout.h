#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content::windows {

// The dock window "UpgradeDockView": under "Content/bg" the title, the two upgrade rows in
// "Group" and the manager cards in "Managers", in the page's style.
std::unique_ptr<engine::Node> BuildUpgradeDockView();
// One manager card (an UpgradeDockViewManagerItem), shared by the dock and park windows.
inline constexpr float kManagerCardWidth = 436.0f;
inline constexpr float kManagerCardHeight = 380.0f;
std::unique_ptr<engine::Node> BuildManagerCard();

}  // namespace content::windows
