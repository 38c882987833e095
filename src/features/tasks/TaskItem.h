#pragma once

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Orvane {

// One row of the task window, its parts found by path under the row: the task's icon and name,
// its reward (icon and amount), the collect button with its grey cover while the target is not
// reached, and the marks of a collected task.
struct TaskItem {
  explicit TaskItem(engine::Node& row);

  engine::Node* Row = nullptr;
  engine::ui::Image* Icon = nullptr;        // "Icon"
  engine::ui::Text* Name = nullptr;         // "Name"
  engine::ui::Image* AwardIcon = nullptr;   // "AwardIcon"
  engine::ui::Text* AwardText = nullptr;    // "AwardText"
  engine::Node* Complete = nullptr;         // "Complete"
  engine::Node* Gray = nullptr;             // "Button/Gray"
  engine::Node* IconnewComplete = nullptr;  // "Iconnew/Complete"
  engine::Node* ButtonNode = nullptr;       // "Button"
  engine::ui::Button* Button = nullptr;
};

}  // namespace Orvane
