#pragma once

#include <string_view>

namespace engine {
class Engine;
}

namespace content {

// Set to true, the privacy dialog accepts itself through its accept button as soon as it shows
// (unattended runs on a store without consent).
inline constexpr std::string_view kAutoAcceptPrivacySetting = "auto_accept_privacy";

// Declares the settings of the scenes and of the ad layer; idempotent. Call before the settings
// file is read.
void DeclareGameSettings();

// Registers the scenes "Boot" (build index 0), "Privacy" (1), "Main" (2) and "Orvane", the
// panels "UI/KTLoading" and "UI/KTPage", the game controller's class and the privacy dialog.
// Start the game with engine.LoadScene("Boot").
void RegisterGameScenes(engine::Engine& engine);

}  // namespace content
