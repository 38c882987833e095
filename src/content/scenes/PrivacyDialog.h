#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace content {

// The privacy consent dialog ("PrivacyDialog" in the current scene): "Panel/Accept" closes it
// and accepts; "Panel/Reject" refuses and leaves it open, so the player can still accept.
class PrivacyDialog : public engine::Component {
 public:
  // Builds the dialog; with the setting "auto_accept_privacy" it accepts itself on its first
  // frame through its own accept button.
  static PrivacyDialog* Show(std::function<void()> accept, std::function<void()> reject);

  void Start() override;

 private:
  void Accept();
  void Reject();

  std::function<void()> accept_;
  std::function<void()> reject_;
  bool answered_ = false;
};

}  // namespace content
