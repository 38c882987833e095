/*
 * Fills one upgrade button from the values its caller passes in: sprites, texts and whether it can
 * be pressed. SetImage and SetValue skip whatever already shows the wanted value, so repeated
 * calls cost little. Start stores the sweep's initial position and setLoops begins from it, so
 * Start has to run first.
 */
#include "hud/bars/UpgradeButton.h"

#include "core/UIRes.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

namespace {

void SetTextIfChanged(engine::ui::Text* label, const std::string& value) {
  if (label && label->GetText() != value) label->SetText(value);
}

void SetSpriteIfChanged(engine::ui::Image* image, const std::string& name, bool nativeSize) {
  if (!image || image->SpriteName() == name) return;
  image->SetSprite(UIRes::LoadSpriteResources(name, true));
  if (nativeSize) image->SetNativeSize();
}

}  // namespace

void UpgradeButton::Start() {
  if (engine::Node* sweep = masker.Get()) pos = sweep->LocalPosition();
}

void UpgradeButton::SetImage(const std::string& spriteName, const std::string& BtnName) {
  SetSpriteIfChanged(BtnIma.Get(), BtnName, false);
  SetSpriteIfChanged(Icon.Get(), spriteName, true);
}

void UpgradeButton::SetValue(const std::string& key, const std::string& lv,
                             const std::string& Money) {
  SetTextIfChanged(text.Get(), key);
  SetTextIfChanged(Lv.Get(), lv);
  SetTextIfChanged(BtnText.Get(), Money);
}

// Reaching the last level wins over Upgrade: with both arguments true the button is not pressable,
// the mark and the grey cover show, and the price is hidden.
void UpgradeButton::SetButton(bool Upgrade, bool ismax) {
  if (engine::Node* mark = Max.Get()) mark->SetActive(ismax);
  if (engine::Node* price = btnValue.Get()) price->SetActive(!ismax);
  m_pressable = Upgrade && !ismax;
  if (engine::Node* sweep = masker.Get()) sweep->SetActive(m_pressable);
  if (engine::ui::Button* b = button.Get()) b->SetInteractable(m_pressable);
  if (engine::ui::Image* background = BtnIma.Get()) background->raycastTarget = m_pressable;
  if (engine::Node* cover = Gray.Get()) cover->SetActive(ismax || !Upgrade);
}

void UpgradeButton::setLoops() {
  engine::Node* sweep = masker.Get();
  if (!sweep) return;
  // A sweep still running is stopped and put back at its start, so a repeated call restarts the
  // pass instead of adding a second move.
  engine::tween::Kill(*sweep);
  sweep->SetLocalPosition(pos);
  engine::tween::LocalMoveX(*sweep, 200.0f, 2.0f);
}

}  // namespace Orvane
