#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content {

// The task window "Home/TaskWindow" and the task box window "Home/TaskBoxWindow".
std::unique_ptr<engine::Node> BuildTaskWindow();
std::unique_ptr<engine::Node> BuildTaskBoxWindow();

}  // namespace content
