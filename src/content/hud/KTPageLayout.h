#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content::hud {

// The main page "KTPage": the touch surface over the scene, the top bar, the bottom bar, the
// places of the scene effects and the tutorial's hints (paths in hud/page/KTPage.h).
std::unique_ptr<engine::Node> BuildKTPage();

}  // namespace content::hud
