#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tween shortcuts for UI elements, run by the current tween manager. Colour, fade and fill
// tweens are bound to the element (killing its tweens reaches them, they die with it); the
// anchored-position tweens are bound to the element's node, like the node's other movements.

// The graphic's alpha (an image's or a text's).
tween::Tween Fade(Graphic& graphic, float to, float duration);
tween::Tween ColorTo(Graphic& graphic, Color to, float duration);
tween::Tween Fade(CanvasGroup& group, float to, float duration);
tween::Tween FillAmount(Image& image, float to, float duration);
tween::Tween AnchorPos(RectTransform& rect, Vector2 to, float duration);
tween::Tween AnchorPosX(RectTransform& rect, float to, float duration);
tween::Tween AnchorPosY(RectTransform& rect, float to, float duration);

}  // namespace engine::ui
