#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

// Receives the native answer "PermissionCallBack"(text) and hands it to AndroidUtils.
class AndroidPermission : public engine::Component {
 public:
  AndroidPermission();
  void PermissionCallBack(const std::string& ready);
};

}  // namespace Orvane
