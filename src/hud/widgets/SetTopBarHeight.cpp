/*
 * Publishes the bar's height plus its top inset.
 */
#include "hud/widgets/SetTopBarHeight.h"

#include "core/ui/UIConstDefine.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

void SetTopBarHeight::Start() {
  engine::ui::RectTransform* rect = rectTransform.Get();
  if (!rect) return;
  // A height of 100 with a top offset of -60 gives 160; fractions are cut off.
  TopBarAdapt::TopbarTotalHeigth = static_cast<int>(rect->Size().y - rect->OffsetMax().y);
}

}  // namespace Orvane
