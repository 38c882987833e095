#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {
class TMPLocalize;
struct SigninConfigData;
}  // namespace Orvane

namespace Common {

// One day of the sign-in calendar: its day, its reward (kind and amount; the worker day shows
// the worker's picture), the mark of a taken day and the frame of today's. A day does nothing
// when clicked.
class SigninItem : public engine::Component {
 public:
  Orvane::TMPLocalize* textDay = nullptr;
  engine::ui::Image* itemType = nullptr;
  engine::ui::Text* textNum = nullptr;
  engine::ui::Button* clickButton = nullptr;
  engine::Node* geted = nullptr;
  engine::Node* selectButton = nullptr;
  engine::Node* RoleImadi = nullptr;
  const Orvane::SigninConfigData* m_signConfigData = nullptr;

  // Shows a day of the table; `days` is the index of today's (or the next) entry.
  void Show(const Orvane::SigninConfigData& entry, int days);

  void OnEnable() override;
};

}  // namespace Common
