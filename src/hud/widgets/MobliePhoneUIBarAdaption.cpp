/*
 * Shifts the node along y once, on Awake.
 */
#include "hud/widgets/MobliePhoneUIBarAdaption.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

void MobliePhoneUIBarAdaption::Awake() {
  engine::Vector3 p = node().LocalPosition();
  p.y += AdaptPixel;
  node().SetLocalPosition(p);
  if (Bar == BarType::top) {
    // With AdaptPixel at -60 the bar drops by 60 and the background's top offset becomes +60.
    if (engine::ui::RectTransform* bg = bgRect.Get()) bg->SetOffsetMax({0.0f, -AdaptPixel});
  }
}

}  // namespace Orvane
