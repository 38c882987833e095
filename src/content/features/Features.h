#pragma once

namespace content {

// Registers the side features with the game: the task and sign-in controllers' classes, the
// task, task box, lucky wheel and sign-in windows ("UI/Home/TaskWindow", "UI/Home/TaskBoxWindow",
// "UI/RotaryTableView", "UI/Common/SignInWindow") and the feature sprites.
void RegisterFeatures();

}  // namespace content
