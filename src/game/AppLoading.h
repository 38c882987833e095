#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Text;
}

namespace Orvane {

// The start-up progress panel, the object "AppLoading" under the UI root. Shows the whole
// percentage of the progress ("35%"); the caption goes to the log only.
class AppLoading : public engine::Component {
 public:
  static constexpr const char* kName = "AppLoading";

  // Finds and caches the panel on first use; shows it (activating it) with the progress.
  // Without a panel nothing happens.
  static void Show(const std::string& title, float progress);
  static void Hide();
  // Forgets the cached panel.
  static void Destroy() { ms_instance.Reset(); }

  engine::ui::TrackedRef<engine::ui::Text> txtTitle;
  engine::ui::TrackedRef<engine::ui::Text> txtTips;

 private:
  static inline engine::ui::TrackedRef<AppLoading> ms_instance;
};

}  // namespace Orvane
