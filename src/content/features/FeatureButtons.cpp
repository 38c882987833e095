#include "content/features/FeatureButtons.h"

#include "content/features/FeatureLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "features/common/FeatureEntry.h"

namespace content {

namespace {

using namespace content::features;
using Kind = Orvane::FeatureEntry::Kind;

constexpr float kButton = 140.0f;
constexpr float kStep = 196.0f;

void AddButton(engine::Node& column, const char* name, int index, const char* icon,
               const char* captionKey, Kind kind) {
  engine::Node* node =
      Box(column, name, {0.5f, 1.0f}, {0.0f, -kButton * 0.5f - kStep * index}, {kButton, kButton});
  Picture(*node, icon)->raycastTarget = true;
  auto* button = node->AddComponent<engine::ui::Button>();
  engine::Node* label = Box(*node, "Label", {0.5f, 0.0f}, {0.0f, -14.0f}, {150.0f, 46.0f});
  Picture(*label, "panel", kBackdrop, true);
  Localized(*Box(*label, "Text", {0.5f, 0.5f}, {0.0f, 2.0f}, {150.0f, 46.0f}), captionKey, 28,
            engine::Color::white());
  engine::Node* redDot = Box(*node, "RedDot", {1.0f, 1.0f}, {-12.0f, -12.0f}, {50.0f, 50.0f});
  Picture(*redDot, "Feature/RedDot");
  node->AddComponent<Orvane::FeatureEntry>()->Init(kind, button, redDot);
}

}  // namespace

engine::Node* AddFeatureButtons(engine::Node& parent, float top) {
  engine::Node* column = Box(parent, "FeatureButtons", {0.0f, 1.0f}, {100.0f, -top},
                             {160.0f, 3 * kStep}, {0.5f, 1.0f});
  AddButton(*column, "TaskButton", 0, "Feature/icon_task", "Task.Button", Kind::Tasks);
  AddButton(*column, "RotaryButton", 1, "Feature/icon_wheel", "RotaryTable.Button",
            Kind::LuckyWheel);
  AddButton(*column, "SignInButton", 2, "Feature/icon_calendar", "SignIn.Button", Kind::SignIn);
  return column;
}

}  // namespace content
