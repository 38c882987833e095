#pragma once

namespace engine {
class Node;
}

namespace content::harbour {

// Makes `layer` (a full-screen node of the main page) the layer of floating gold numbers: a
// NumTweens that makes its numbers from the widget "UI/Widgets/NumTween", listening at once
// (the page listening again when it opens changes nothing).
void AddGoldNumbers(engine::Node& layer);
// Makes `layer` the layer of the visitors' mood bubbles ("UI/Widgets/RoleExpression").
void AddMoodBubbles(engine::Node& layer);

// Registers the two widgets.
void RegisterEffectWidgets();

}  // namespace content::harbour
