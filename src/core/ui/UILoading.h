#pragma once

#include <functional>

#include "core/ui/UILoadingArg.h"
#include "core/ui/UIPanel.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Text;
}

namespace Orvane {

// A loading screen: shows its argument's title with the whole percentage and its tip, and
// reports (once) when its fade-in is done.
class UILoading : public UIPanel {
 public:
  UITypeDef UIType() const override { return UITypeDef::Loading; }
  // Seconds from opening until the fade-in counts as done.
  virtual float OTween() const { return 0.01f; }
  virtual void UpdateProgress() {}

  void OnOpen(const engine::Value& arg) override;
  void OnUpdate() override { UpdateTexts(); }

  void ShowProgress(const std::string& title, float progress);
  void ShowProgress(float progress) { m_arg.progress = progress; }
  const UILoadingArg& arg() const { return m_arg; }

  engine::ui::TrackedRef<engine::ui::Text> txtTitle;
  engine::ui::TrackedRef<engine::ui::Text> txtTips;
  // Runs once when the fade-in is done, then is cleared.
  std::function<void()> onFadeIn;

 protected:
  UILoadingArg m_arg;

 private:
  void UpdateTexts();
  void FadeInDone();
};

// The game's loading screen.
class KTLoading : public UILoading {};

}  // namespace Orvane
