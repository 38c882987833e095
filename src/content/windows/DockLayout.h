#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content::windows {

// The dock window "UpgradeDockView": under "Content/bg" the title, the two upgrade rows in
// "Group" and the manager cards in "Managers", in the page's style.
std::unique_ptr<engine::Node> BuildUpgradeDockView();

}  // namespace content::windows
