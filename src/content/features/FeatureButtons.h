#pragma once

namespace engine {
class Node;
}

namespace content {

// The main page's buttons of the side features: tasks ("TaskButton"), the lucky wheel
// ("RotaryButton") and the sign-in calendar ("SignInButton"), each with its red dot ("RedDot"),
// in a column "FeatureButtons" hanging from the top-left corner of `parent`, `top` reference
// pixels down. Returns the column.
engine::Node* AddFeatureButtons(engine::Node& parent, float top = 330.0f);

}  // namespace content
