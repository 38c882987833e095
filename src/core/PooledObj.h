#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orvane {

// Marks a scene object as pooled; its name is its pool key (folder + "/" + name).
class PooledObj : public engine::Component {
 public:
  const std::string& ObjName() const { return objName; }
  // Also renames the scene object to the key.
  void SetObjName(std::string name);

  // Returns the object to its pool (deactivated, kept under its parent).
  void DestroyObj();

 private:
  std::string objName;
};

}  // namespace Orvane
