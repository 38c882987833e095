#pragma once

namespace engine {
class Node;
}

namespace content::hud {

// The tutorial's hint layer "NewHandWindow" under the page's popup layer: the tap hint, the two
// swipe hints and the pointer at the dock's upgrade button, with the full-screen tap catcher.
void BuildNewHandWindow(engine::Node& popup);

}  // namespace content::hud
