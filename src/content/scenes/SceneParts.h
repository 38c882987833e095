#pragma once

#include <memory>
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace content {

// A root with a screen canvas scaled from the 1080 × 1920 reference.
engine::Node* CreateCanvasRoot(engine::Scene& scene, std::string name, int sortingOrder);
// The same as a detached tree (for prefabs).
std::unique_ptr<engine::Node> MakeCanvasTree(std::string name);

// The UI root "UIRoot" with its holders "Page" and "Window", the progress panel
// "Page/AppLoading" and the permission prompt "PremissionWidget"; it survives scene loads.
engine::Node* BuildUIRoot(engine::Scene& scene);

// The loading screen "KTLoading".
std::unique_ptr<engine::Node> BuildKTLoading();

}  // namespace content
