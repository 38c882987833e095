#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/UIWindow.h"
#include "engine/core/Value.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace hud_test {

// A window registered under a name in place of the real one, which records each argument it
// was opened with.
class StubWindow : public Orvane::UIWindow {
 public:
  static inline std::vector<engine::Value> opened;
  void OnOpen(const engine::Value& arg) override { opened.push_back(arg); }

  static void Register(const std::string& name) {
    opened.clear();
    engine::Resources::RegisterPrefab("UI/" + name, [name] {
      auto root = std::make_unique<engine::Node>(name);
      engine::ui::RectTransform::Of(*root)->Stretch();
      root->AddComponent<StubWindow>();
      return root;
    });
  }
};

}  // namespace hud_test
