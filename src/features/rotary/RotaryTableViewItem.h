#pragma once

#include <string>

namespace engine {
class Node;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

// One slot of the wheel: the prize it holds, its place on the wheel, its icon (child "Image")
// and its amount (child "Text").
struct RotaryTableViewItem {
  RotaryTableViewItem(int id, int slot, engine::Node& node);

  int ID = 0;
  int index = 0;
  engine::Node* obj = nullptr;
  engine::ui::Image* Icon = nullptr;
  engine::ui::Text* text = nullptr;

  void SetDate(const std::string& image, const std::string& value);
};

}  // namespace Orvane
