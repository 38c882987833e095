#pragma once

namespace engine {
class Node;
}

namespace content::harbour {

// The main page's layers over the scene that follow the harbour (each a full-screen node of
// the page):
// the floating upgrade icons over the docks and parks, with the button over the build site
// (SceneUpIcon; the page initialises it);
void AddSceneIcons(engine::Node& layer);
// the reward prop that drifts down the screen (FlutterPropEffect; the page initialises it);
void AddFlutterProp(engine::Node& layer);
// the tap and button-press effects, listening at once;
void AddClickEffects(engine::Node& layer);
// the full-screen bursts of gold and of diamonds, listening at once.
void AddGoldBurst(engine::Node& layer);
void AddDiamondBurst(engine::Node& layer);

}  // namespace content::harbour
