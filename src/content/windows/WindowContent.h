#pragma once

namespace content {

// Registers the place windows' panels ("UI/UpgradeDockView", "UI/DecorationView") and their
// sprites.
void RegisterWindowContent();

}  // namespace content
