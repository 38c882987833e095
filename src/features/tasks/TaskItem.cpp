/*
 * Resolves the parts of a task row once, at construction, so that later code can use plain
 * pointers.
 */
#include "features/tasks/TaskItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

namespace {

// Gives null when either the node or the component on it is missing.
template <typename T>
T* ComponentAt(engine::Node& row, const char* path) {
  engine::Node* node = row.Find(path);
  return node ? node->GetComponent<T>() : nullptr;
}

}  // namespace

// The pointers are not owned and stay usable only while the row's nodes exist.
TaskItem::TaskItem(engine::Node& row)
    : Row(&row),
      Icon(ComponentAt<engine::ui::Image>(row, "Icon")),
      Name(ComponentAt<engine::ui::Text>(row, "Name")),
      AwardIcon(ComponentAt<engine::ui::Image>(row, "AwardIcon")),
      AwardText(ComponentAt<engine::ui::Text>(row, "AwardText")),
      Complete(row.Find("Complete")),
      Gray(row.Find("Button/Gray")),
      IconnewComplete(row.Find("Iconnew/Complete")),
      ButtonNode(row.Find("Button")),
      Button(ComponentAt<engine::ui::Button>(row, "Button")) {}

}  // namespace Orvane
