#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace content::windows {

// The decoration window "DecorationView": under "Content/bg" the place's emblem and name and
// the decoration rows in "Items", in the page's style.
std::unique_ptr<engine::Node> BuildDecorationView();

}  // namespace content::windows
