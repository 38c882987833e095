/*
 * Ties the two message names sent by NativeLibrary to member functions, and passes an acceptance
 * on to AndroidUtils.
 */
#include "services/PrivacyCallback.h"

#include "services/AndroidUtils.h"

namespace Orvane {

PrivacyCallback::PrivacyCallback() {
  RegisterMessage("onPrivacyAccept", [this](const engine::Value&) { onPrivacyAccept(); });
  RegisterMessage("onPrivacyReject", [this](const engine::Value&) { onPrivacyReject(); });
}

void PrivacyCallback::onPrivacyAccept() { AndroidUtils::OnPrivacySuc(); }

}  // namespace Orvane
