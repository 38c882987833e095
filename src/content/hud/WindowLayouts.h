#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content::hud {

// "Home/SettingWindow": the sound and vibration switches over a dimmed backdrop.
std::unique_ptr<engine::Node> BuildSettingWindow();
// "Common/MsgWindow": a floating message plate.
std::unique_ptr<engine::Node> BuildMsgWindow();

}  // namespace content::hud
