#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content {

// The lucky wheel window "RotaryTableView".
std::unique_ptr<engine::Node> BuildRotaryTableView();

}  // namespace content
