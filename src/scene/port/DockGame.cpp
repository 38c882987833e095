/*
 * Holds the loaded decoration holder of a dock; Release stops listening before it destroys the
 * node, and does nothing without one.
 */
#include "scene/port/DockGame.h"

#include "engine/scene/Node.h"

namespace Orvane {

void DockGame::Init(engine::Node* node, OVDecoration& decoration, int ID) {
  model = node;
  InItDecoration(decoration, ID);
}

void DockGame::Release() {
  if (!model) return;
  ReleaseListener();
  engine::Node::Destroy(model);
  model = nullptr;
}

}  // namespace Orvane
