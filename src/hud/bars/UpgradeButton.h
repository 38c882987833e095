#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

// One of the bottom bar's three upgrade buttons: the stat's icon, name and level, the cost of
// the next level, grey when it cannot be bought and a "max" mark at the last level.
class UpgradeButton : public engine::Component {
 public:
  engine::ui::TrackedRef<engine::ui::Button> button;
  engine::ui::TrackedRef<engine::Node> btnValue;
  engine::ui::TrackedRef<engine::ui::Text> BtnText;
  engine::ui::TrackedRef<engine::ui::Image> Icon;
  engine::ui::TrackedRef<engine::ui::Text> text;
  engine::ui::TrackedRef<engine::ui::Text> Lv;
  engine::ui::TrackedRef<engine::Node> Gray;
  engine::ui::TrackedRef<engine::Node> Max;
  engine::ui::TrackedRef<engine::ui::Image> BtnIma;
  engine::ui::TrackedRef<engine::Node> masker;
  engine::Vector3 pos{};

  void Start() override;

  // The icon takes its sprite's natural size.
  void SetImage(const std::string& spriteName, const std::string& BtnName);
  void SetValue(const std::string& key, const std::string& lv, const std::string& Money);
  void SetButton(bool Upgrade, bool ismax);
  // The light sweep across the button.
  void setLoops();

  // Whether the last SetButton left it pressable.
  bool Pressable() const { return m_pressable; }

 private:
  bool m_pressable = false;
};

}  // namespace Orvane
