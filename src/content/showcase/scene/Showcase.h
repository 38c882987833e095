#pragma once

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace content {

// The name of the showcase scene and its build index (far from the game's own indices).
inline constexpr const char* kShowcaseScene = "Showcase";
inline constexpr int kShowcaseBuildIndex = 900;

// Registers the "Showcase" scene: sea, a wooden pier with a ticket booth, a moored boat,
// visitors walking a loop, a turning carousel, trees, and over it a HUD bar (gold counter with
// its coin, level badge, a map icon button) and an upgrade popup that scales in. Node paths
// for tests: "HUD/TopBar/MapButton", "HUD/Popup/Panel/BuyButton", "HUD/TopBar/Gold". Also
// registers the icon sheet (kIconSheetScene).
void RegisterShowcase(engine::Engine& engine);
// Builds the showcase's objects into a scene (the registered builder).
void BuildShowcase(engine::Scene& scene);
// The name of a scene that lays out every sprite of the atlas on a grid with its name, for
// looking at the icons.
inline constexpr const char* kIconSheetScene = "IconSheet";

// Builds `count` extra visitors walking the loop (benchmarks); returns how many were added.
int AddShowcaseVisitors(engine::Scene& scene, int count);

}  // namespace content
