#include <memory>

#include "autoplay/ui/WindowDriver.h"

namespace Orvane {

namespace {

// The privacy dialog of the first start covers everything until it is answered: accept it.
class PrivacyDriver : public ScreenDriver {
 public:
  std::string_view Name() const override { return "privacy dialog"; }

  std::optional<ScreenAction> Propose(ScreenBotContext& context) override {
    engine::Node* dialog = context.screen.Find("PrivacyDialog");
    if (!ScreenReader::Shown(dialog)) return std::nullopt;
    if (auto tap = TapAction(context, dialog->Find("Panel/Accept"), ScreenPriority::kModal,
                             "accept the privacy policy")) {
      return tap;
    }
    return Hold(ScreenPriority::kModal, "wait for the privacy dialog");
  }
};

}  // namespace

std::unique_ptr<ScreenDriver> MakePrivacyDriver() { return std::make_unique<PrivacyDriver>(); }

}  // namespace Orvane
