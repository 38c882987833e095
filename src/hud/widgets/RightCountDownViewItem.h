#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

// The icon and remaining time of a running boost.
class RightCountDownViewItem : public engine::Component {
 public:
  engine::ui::TrackedRef<engine::ui::Image> Icon;
  engine::ui::TrackedRef<engine::ui::Text> text;

  void SetIcon(const std::string& name);
  void SetTime(const std::string& t);
};

}  // namespace Orvane
