/*
 * Passes the interstitial's show and close messages on to AdUtils, ignoring the value that comes
 * with them.
 */
#include "services/ads/VeldaSdkAdCallback.h"

#include "services/ads/AdUtils.h"

namespace Orvane {

VeldaSdkAdCallback::VeldaSdkAdCallback() {
  RegisterMessage("onInterstitialShow", [](const engine::Value&) { AdUtils::OnFullAdShow(); });
  RegisterMessage("onInterstitialClose", [](const engine::Value&) { AdUtils::OnFulladClose(); });
}

}  // namespace Orvane
