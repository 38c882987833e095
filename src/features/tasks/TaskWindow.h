#pragma once

#include <vector>

#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"
#include "engine/resources/Resources.h"
#include "features/tasks/TaskItem.h"

namespace engine {
class Node;
}
namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace Orvane {

class TaskCtr;
class TaskModel;
class TMPLocalize;
struct TaskConfig;

// The task window "Home/TaskWindow", opened by the task controller with itself. It lists the
// tasks of the current group with their progress, lets the player collect a reached task, and
// fills a bar of one segment per task; when the whole group is collected the box shakes and
// opens the task box window. Built on its first opening (and again after the box was opened);
// later openings slide it in with its rows kept. Rows refresh every 0.25 s while it is open.
class TaskWindow : public UIWindow {
 public:
  static constexpr const char* kBoxWindow = "Home/TaskBoxWindow";
  static constexpr float kRefreshSeconds = 0.25f;
  static constexpr float kSlideSeconds = 0.5f;

  // How far below its place the window starts its slide in and ends its slide out.
  float pos = 2000.0f;

  // The parts the layout provides.
  engine::Node* Content = nullptr;   // what slides in and out (all but the backdrop)
  engine::Node* Viewport = nullptr;  // the masked list area
  engine::Node* Items = nullptr;     // the rows' parent, scrolled inside the viewport
  engine::Prefab Item;               // one row
  float rowSpacing = 16.0f;
  engine::ui::Button* CloseBtn = nullptr;
  engine::ui::Text* Lv = nullptr;
  TMPLocalize* TmpLv = nullptr;
  engine::ui::Text* LvandCount = nullptr;
  engine::Node* SliderParent = nullptr;  // the bar the segments fill
  engine::Prefab SliderTop;
  engine::Prefab SliderMiddle;
  engine::Prefab SliderBottom;
  engine::ui::Button* BoxBtn = nullptr;
  engine::Node* effectParent = nullptr;
  engine::Prefab effect;

  void OnOpen(const engine::Value& arg) override;
  void OnUpdate() override;

  // The rows in table order, named by their TaskID, and their segments.
  const std::vector<engine::Node*>& Rows() const { return list; }
  const std::vector<engine::Node*>& Segments() const { return SliderMiddleList; }
  bool IsBuilt() const { return controller != nullptr; }
  // The list's scroll offset (0 with the first row at the top).
  float ScrollOffset() const;

 private:
  void InIt();
  void SetItem(TaskItem& item, const TaskConfig& config);
  void DrawItem(TaskItem& item, const TaskConfig& config);
  void OnItemClick(TaskItem& item, const TaskConfig& config);
  void Centered();
  void ScrollTo(int row);
  void MainInIt();
  void StartBoxShake();
  void ResMainUI();
  void GoldEffect(engine::Node& at, const TaskConfig& config);
  void CloseBtnClick();
  void OnBoxClick();
  void ResetInfo();
  void SlideIn(bool centreAfter);

  TaskCtr* controller = nullptr;
  TaskModel* model = nullptr;
  std::vector<engine::Node*> list;
  std::vector<TaskItem> taskItems;
  std::vector<engine::Node*> SliderMiddleList;
  float UpdateTime = 0.0f;
  bool closing_ = false;
  engine::Connections rowClicks_;
  engine::Connection closeToken_;
  engine::Connection boxToken_;
};

}  // namespace Orvane
