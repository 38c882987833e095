/*
 * Plays popup entrances and converts world positions to UI space. Both Popup methods fit the panel
 * to the screen, set a start state, and then either jump to the end state or start two tweens that
 * share one delay and length. GetIsCanvasVisible projects a world point into the parent's local
 * space and leaves the bounds test to GetIsUIVisible.
 */
#include "core/ui/UIUtils.h"

#include "core/ui/ScreenFit.h"
#include "data/Utils.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Orvane {

namespace {

constexpr float kPopupSeconds = 0.3f;

bool HighTier() { return Utils::PhoneType == 0; }

void SetAlpha(engine::ui::Graphic& graphic, float alpha) { graphic.color.a = alpha; }

}  // namespace

void UIUtils::PopupUpButtomToCenter(engine::Node& center, engine::ui::Graphic& mask, float delay) {
  SetAlpha(mask, 0.0f);
  FitToScreen(center);
  engine::ui::RectTransform* rect = engine::ui::RectTransform::Of(center);
  rect->SetAnchoredPosition({0.0f, -400.0f});
  // Lower tiers overwrite the start position and return before a tween exists, so delay has no
  // effect on them.
  if (!HighTier()) {
    rect->SetAnchoredPosition({0.0f, 0.0f});
    SetAlpha(mask, 0.8f);
    return;
  }
  engine::ui::AnchorPos(*rect, {0.0f, 0.0f}, kPopupSeconds)
      .SetEase(engine::tween::Ease::OutQuad)
      .SetDelay(delay);
  engine::ui::Fade(mask, 0.8f, kPopupSeconds).SetDelay(delay);
}

float UIUtils::FitToScreen(engine::Node& center) {
  // Reuses a ScreenFit already on the node, so showing the same popup again does not add a second
  // one.
  auto* fit = center.GetComponent<ScreenFit>();
  if (!fit) fit = center.AddComponent<ScreenFit>();
  const float size = fit->Fit();
  center.SetLocalScale(engine::Vector3::one() * size);
  return size;
}

void UIUtils::PopupScaleToCenter(engine::Node& center, engine::ui::Graphic& mask, float delay) {
  SetAlpha(mask, 0.0f);
  // Read the fitted size before zeroing the scale, because FitToScreen sets the scale itself. The
  // size is then the tween's target: at 0.8 the node grows from 0 to 0.8, with OutBack passing
  // that briefly before settling.
  const float size = FitToScreen(center);
  center.SetLocalScale(engine::Vector3::zero());
  if (!HighTier()) {
    center.SetLocalScale(engine::Vector3::one() * size);
    SetAlpha(mask, 0.5f);
    return;
  }
  engine::tween::Scale(center, size, kPopupSeconds)
      .SetEase(engine::tween::Ease::OutBack)
      .SetDelay(delay);
  engine::ui::Fade(mask, 0.5f, kPopupSeconds).SetDelay(delay);
}

void UIUtils::DelayShowScale(engine::Node& obj, bool overseasMarket) {
  // Zero scale keeps the object unseen until the delay has passed.
  obj.SetLocalScale(engine::Vector3::zero());
  engine::tween::Scale(obj, 1.0f, 0.5f)
      .SetEase(engine::tween::Ease::OutBack)
      .SetDelay(overseasMarket ? 0.0f : 1.5f);
}

engine::Vector2 UIUtils::WorldToUIAnchPos(const engine::Node& target, const engine::Node& uiParent,
                                          engine::Vector2 offset) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return offset;
  const engine::Vector3 screen = camera->WorldToScreenPoint(target.Position());
  return engine::ui::RectTransform::ScreenToLocalOf(uiParent, {screen.x, screen.y}) + offset;
}

bool UIUtils::GetIsCanvasVisible(engine::Vector3 worldPosition, const engine::Node& uiParent,
                                 float offset) {
  engine::Camera* camera = engine::Camera::Main();
  // Without a main camera nothing counts as visible.
  if (!camera) return false;
  const engine::Vector3 screen = camera->WorldToScreenPoint(worldPosition);
  const engine::Vector2 local =
      engine::ui::RectTransform::ScreenToLocalOf(uiParent, {screen.x, screen.y});
  return GetIsUIVisible(local.x, local.y, offset);
}

bool UIUtils::GetIsUIVisible(float x, float y, float offset) {
  const float halfWidth = static_cast<float>(engine::input::Screen::Width() / 2);
  const float halfHeight = static_cast<float>(engine::input::Screen::Height() / 2);
  // Coordinates are measured from the screen centre, bounds included. On a 1080 by 1920 screen
  // with offset 100, x may run from -640 to 640 while y stays within -960 to 960.
  return x >= -halfWidth - offset && x <= halfWidth + offset && y >= -halfHeight && y <= halfHeight;
}

}  // namespace Orvane
