/*
 * Shows the prompt's panel when the permission error event arrives; a click hides it and repeats
 * the request through SystemUtils, which still holds the callbacks of the first one.
 */
#include "services/PremissionWidget.h"

#include "core/EventCenter.h"
#include "engine/scene/Node.h"
#include "services/SystemUtils.h"

namespace Orvane {

void PremissionWidget::Awake() {
  permissionError_ =
      EventCenter::AddListener(EGameEvent::Android_PremissionError, this, &PremissionWidget::Show);
}

void PremissionWidget::OnDestroy() { permissionError_.Disconnect(); }

void PremissionWidget::Show() {
  if (child) child->SetActive(true);
}

void PremissionWidget::OnClick() {
  // Hidden before asking, so that a new refusal can show the panel again.
  if (child) child->SetActive(false);
  SystemUtils::Instance().CallPermisson();
}

}  // namespace Orvane
