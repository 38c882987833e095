/*
 * Holds the loading argument and redraws its texts on opening and on every update, so ShowProgress
 * only has to store new values.
 */
#include "core/ui/UILoading.h"

#include <string>
#include <utility>

#include "engine/ui/Text.h"

namespace Orvane {

void UILoading::OnOpen(const engine::Value& arg) {
  const UILoadingArg* given = arg.Get<UILoadingArg>();
  m_arg = given ? *given : UILoadingArg{};
  UpdateTexts();
  Invoke([this] { FadeInDone(); }, OTween());
}

void UILoading::ShowProgress(const std::string& title, float progress) {
  m_arg.tips = title;
  m_arg.progress = progress;
}

void UILoading::UpdateTexts() {
  // The cast cuts the fraction off: 0.999 shows as 99%, not 100%.
  const int percent = static_cast<int>(m_arg.progress * 100.0f);
  if (engine::ui::Text* title = txtTitle.Get()) {
    title->SetText(m_arg.title + "(" + std::to_string(percent) + "%)");
  }
  if (engine::ui::Text* tips = txtTips.Get()) tips->SetText(m_arg.tips);
}

void UILoading::FadeInDone() {
  // The callback is taken out before it runs, so it can set a new onFadeIn that survives.
  std::function<void()> done = std::exchange(onFadeIn, nullptr);
  if (done) done();
}

}  // namespace Orvane
