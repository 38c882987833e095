#pragma once

#include "core/ui/UITypeDef.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"

namespace Orvane {

// The base of every panel: a component on a panel template's root, opened with one argument
// (the opener's context) and closed by deactivation; closing keeps the object loaded.
class UIPanel : public engine::Component {
 public:
  virtual UITypeDef UIType() const { return UITypeDef::Unkown; }
  // Every frame while the panel's object is active.
  virtual void OnUpdate() {}
  virtual void OnClose(const engine::Value& /*arg*/) {}
  virtual void OnOpen(const engine::Value& /*arg*/) {}

  void Open(const engine::Value& arg);
  void Close(const engine::Value& arg = {});
  bool IsOpen() const;
  const engine::Value& OpenArg() const { return m_openArg; }

  void Update() override { OnUpdate(); }

 protected:
  engine::Value m_openArg;
};

}  // namespace Orvane
