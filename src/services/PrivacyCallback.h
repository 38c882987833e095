#pragma once

#include "engine/scene/Component.h"

namespace Orvane {

// Receives the privacy dialog's answers "onPrivacyAccept" and "onPrivacyReject".
class PrivacyCallback : public engine::Component {
 public:
  PrivacyCallback();
  void onPrivacyAccept();
  // A refusal leaves the game at the consent gate.
  void onPrivacyReject() {}
};

}  // namespace Orvane
