/*
 * Opens and closes a panel through its node's active state.
 */
#include "core/ui/UIPanel.h"

#include "engine/scene/Node.h"

namespace Orvane {

void UIPanel::Open(const engine::Value& arg) {
  m_openArg = arg;
  // Runs before OnOpen, so that hook finds the node switched on.
  if (!node().ActiveSelf()) node().SetActive(true);
  OnOpen(arg);
}

void UIPanel::Close(const engine::Value& arg) {
  OnClose(arg);
  if (node().ActiveSelf()) node().SetActive(false);
  m_openArg = {};
}

bool UIPanel::IsOpen() const { return node().ActiveSelf(); }

}  // namespace Orvane
