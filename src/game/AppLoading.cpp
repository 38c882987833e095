/*
 * Logs start-up progress and mirrors it on a panel that is looked up by name and cached.
 */
#include "game/AppLoading.h"

#include "core/UIRoot.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace Orvane {

void AppLoading::Show(const std::string& title, float progress) {
  // The cast cuts the fraction off, so 0.359 shows as 35%.
  const int percent = static_cast<int>(progress * 100.0f);
  engine::Log::Info(title + " " + std::to_string(percent) + "%");
  // While no panel is found, each call searches again, so one that appears later is still picked
  // up.
  if (!ms_instance) ms_instance = UIRoot::Find<AppLoading>(kName);
  AppLoading* panel = ms_instance.Get();
  if (!panel) return;
  if (!panel->node().ActiveSelf()) panel->node().SetActive(true);
  if (engine::ui::Text* text = panel->txtTitle.Get()) {
    text->SetText(std::to_string(percent) + "%");
  }
}

void AppLoading::Hide() {
  AppLoading* panel = ms_instance.Get();
  if (panel && panel->node().ActiveSelf()) panel->node().SetActive(false);
}

}  // namespace Orvane
