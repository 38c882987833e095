#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content {

// The sign-in calendar "Common/SignInWindow".
std::unique_ptr<engine::Node> BuildSignInWindow();

}  // namespace content
