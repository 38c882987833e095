/*
 * Scales a node down so that its rectangle and margins fit the canvas. LateUpdate compares the
 * canvas size with the one Fit remembered and refits on a change, applying the scale only to a
 * node standing at its old fit.
 */
#include "core/ui/ScreenFit.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

std::optional<engine::Vector2> CanvasRoom(const engine::Node& node) {
  engine::ui::Canvas* canvas = engine::ui::Canvas::RootCanvasOf(node);
  if (!canvas) return std::nullopt;
  canvas->Refresh();
  return engine::ui::RectTransform::Of(canvas->node())->Size();
}

float ScreenFit::ScaleFor() {
  const std::optional<engine::Vector2> room = CanvasRoom(node());
  if (!room) return 1.0f;
  const engine::Vector2 need = engine::ui::RectTransform::Of(node())->Size();
  float fit = 1.0f;
  // With a room 1000 high, a node 1000 high and a margin of 200, the scale is (1000 - 200) / 1000
  // = 0.8.
  if (need.y > 0.0f && need.y + marginHeight > room->y)
    fit = std::min(fit, (room->y - marginHeight) / need.y);
  if (need.x > 0.0f && need.x + marginWidth > room->x)
    fit = std::min(fit, (room->x - marginWidth) / need.x);
  // The floor also catches a room smaller than the margin, where the quotient is zero or negative.
  return std::max(fit, kSmallest);
}

float ScreenFit::Fit() {
  room_ = CanvasRoom(node()).value_or(engine::Vector2{});
  fit_ = ScaleFor();
  return fit_;
}

void ScreenFit::LateUpdate() {
  const std::optional<engine::Vector2> room = CanvasRoom(node());
  if (!room || (room->x == room_.x && room->y == room_.y)) return;
  // A node still growing keeps its tween's end; the tween started from the old fit.
  const bool atRest = std::abs(node().LocalScale().x - fit_) < 1e-4f;
  const float was = fit_;
  Fit();
  if (atRest && fit_ != was) node().SetLocalScale(engine::Vector3::one() * fit_);
}

}  // namespace Orvane
