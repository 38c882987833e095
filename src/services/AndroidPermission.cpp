/*
 * Registers a message handler on construction that turns the native argument into text and
 * forwards it to the static AndroidUtils queue.
 */
#include "services/AndroidPermission.h"

#include "services/AndroidUtils.h"

namespace Orvane {

AndroidPermission::AndroidPermission() {
  RegisterMessage("PermissionCallBack",
                  [this](const engine::Value& arg) { PermissionCallBack(arg.ToString()); });
}

void AndroidPermission::PermissionCallBack(const std::string& ready) {
  AndroidUtils::OnPermissionCallback(ready);
}

}  // namespace Orvane
