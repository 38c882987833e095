/*
 * Show puts the popup in its starting state, then either tweens it to the final one or sets that
 * directly, depending on Utils::PhoneType. Hide is Close with a sound.
 */
#include "hud/widgets/PopupWidget.h"

#include "core/GameSound.h"
#include "data/Utils.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace Orvane {

void PopupWidget::Show(float delay) {
  showing = true;
  engine::ui::Graphic* background = bgImage.Get();
  engine::ui::RectTransform* center = popupCenterRect.Get();
  if (background) background->color.a = 0.0f;
  if (center) center->SetAnchoredPosition({0.0f, -400.0f});
  node().SetActive(true);
  if (Utils::PhoneType == 0) {
    if (center) {
      // OnShowComplete waits for the end of this tween, delay included.
      engine::ui::AnchorPos(*center, {0.0f, 0.0f}, kSeconds)
          .SetDelay(delay)
          .SetEase(engine::tween::Ease::OutQuad)
          .OnComplete([this] { OnShowComplete(); });
    }
    if (background) engine::ui::Fade(*background, kBackgroundAlpha, kSeconds).SetDelay(delay);
    return;
  }
  // The delay plays no part here, and OnShowComplete runs before Show returns.
  if (center) center->SetAnchoredPosition({0.0f, 0.0f});
  if (background) background->color.a = kBackgroundAlpha;
  OnShowComplete();
}

void PopupWidget::Hide() {
  GameSound::Play("closeView");
  Close();
}

void PopupWidget::Close() {
  node().SetActive(false);
  // The mask's click listeners last for one showing, so they have to be added again after a Close.
  if (engine::ui::Button* mask = bgMask.Get()) mask->onClick.Clear();
  showing = false;
}

}  // namespace Orvane
