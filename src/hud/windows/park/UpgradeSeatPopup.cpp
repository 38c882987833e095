/*
 * Plays the opening sound and effect, then looks up the park's name by the id passed in.
 */
#include "hud/windows/park/UpgradeSeatPopup.h"

#include <string>

#include "core/GameSound.h"
#include "core/ui/UIUtils.h"
#include "engine/ui/Text.h"
#include "services/Localization.h"

namespace Orvane {

void UpgradeSeatPopup::OnOpen(const engine::Value& arg) {
  GameSound::Play("openView");
  if (popupCenterRect && bgImage) UIUtils::PopupScaleToCenter(*popupCenterRect, *bgImage, 0.0f);
  // An id of 3 gives the key "Park.Name3".
  const std::string key = "Park.Name" + arg.ToString();
  if (ParkName) ParkName->SetText(Localization::Instance().GetValue(key));
}

}  // namespace Orvane
