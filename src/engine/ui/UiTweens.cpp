/*
 * Builds tweens from a getter, a setter, an end value and a duration, then ties each to a target.
 * Colour, alpha and fill tweens use a raw pointer, because the element they write is also their
 * target. Position tweens target the node instead and hold a TrackedRef to the RectTransform,
 * checked on each read and write. The single-axis versions share AnchorTween and differ only in
 * the two small functions they pass in.
 */
#include "engine/ui/UiTweens.h"

#include <functional>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {

// Elements are captured raw: each tween is bound to the element's life token and never calls
// its setter once the element is gone.

tween::Tween Fade(Graphic& graphic, float to, float duration) {
  Graphic* g = &graphic;
  // Writes only the alpha, so changes made to the other channels during the fade are kept.
  return tween::To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to,
                          duration)
      .SetTarget(graphic);
}

tween::Tween ColorTo(Graphic& graphic, Color to, float duration) {
  Graphic* g = &graphic;
  // Writes the whole colour including alpha, so a Fade running on the same graphic competes with
  // it for that channel.
  return tween::To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration)
      .SetTarget(graphic);
}

tween::Tween Fade(CanvasGroup& group, float to, float duration) {
  CanvasGroup* cg = &group;
  return tween::To<float>([cg] { return cg->alpha; }, [cg](float a) { cg->alpha = a; }, to,
                          duration)
      .SetTarget(group);
}

tween::Tween FillAmount(Image& image, float to, float duration) {
  Image* im = &image;
  // Goes through the image's accessors, unlike the tweens above, which write public fields.
  return tween::To<float>([im] { return im->FillAmount(); },
                          [im](float f) { im->SetFillAmount(f); }, to, duration)
      .SetTarget(image);
}

namespace {

// The node outlives a removed RectTransform, so these tweens also check the component.
tween::Tween AnchorTween(RectTransform& rect, std::function<float(Vector2)> read,
                         std::function<Vector2(Vector2, float)> write, float to, float duration) {
  // The lambdas copy this reference, so the check still works after the function has returned.
  TrackedRef<RectTransform> ref(&rect);
  return tween::To<float>(
             [ref, read = std::move(read)] { return ref ? read(ref->AnchoredPosition()) : 0.0f; },
             [ref, write = std::move(write)](float v) {
               // The position is read again at each step and only one coordinate is replaced. That
               // lets an X and a Y tween run together on one element.
               if (ref) ref->SetAnchoredPosition(write(ref->AnchoredPosition(), v));
             },
             to, duration)
      .SetTarget(rect.node());
}

}  // namespace

tween::Tween AnchorPos(RectTransform& rect, Vector2 to, float duration) {
  TrackedRef<RectTransform> ref(&rect);
  // Writes both coordinates at each step, so it overrides a single-axis tween running at the same
  // time. The zero vector is only a placeholder for a component that is gone; the setter then does
  // nothing.
  return tween::To<Vector2>([ref] { return ref ? ref->AnchoredPosition() : Vector2{}; },
                            [ref](Vector2 p) {
                              if (ref) ref->SetAnchoredPosition(p);
                            },
                            to, duration)
      .SetTarget(rect.node());
}

tween::Tween AnchorPosX(RectTransform& rect, float to, float duration) {
  return AnchorTween(
      rect, [](Vector2 p) { return p.x; },
      [](Vector2 p, float x) {
        // At position (3, 8) a step to 5 gives (5, 8).
        return Vector2{x, p.y};
      },
      to, duration);
}

tween::Tween AnchorPosY(RectTransform& rect, float to, float duration) {
  return AnchorTween(
      rect, [](Vector2 p) { return p.y; },
      [](Vector2 p, float y) {
        return Vector2{p.x, y};
      },
      to, duration);
}

}  // namespace engine::ui
