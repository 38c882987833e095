#include "core/ui/ScreenShift.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

void ScreenShift::LateUpdate() {
  engine::ui::Canvas* canvas = engine::ui::Canvas::RootCanvasOf(node());
  if (!canvas) return;
  canvas->Refresh();
  const float height = engine::ui::RectTransform::Of(canvas->node())->Size().y;
  if (height == roomHeight_) return;
  roomHeight_ = height;
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(node());
  if (!laidOut_) laidOut_ = rect->AnchoredPosition();
  rect->SetAnchoredPosition(height < tallest ? *laidOut_ + shift : *laidOut_);
}

}  // namespace Orvane
