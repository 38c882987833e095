/*
 * Builds the task rows, the progress bar and the box button from the controller's model and keeps
 * them in step with it. The first opening runs InIt and then MainInIt; later openings only slide
 * the content in, until ResetInfo drops the controller and so makes the next opening build again.
 * list and taskItems grow together, so one index names the same row in both. A row click changes
 * the model first and then redraws the row, the count and the bar, while OnUpdate redraws the rows
 * on a timer to pick up progress made elsewhere.
 */
#include "features/tasks/TaskWindow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameSound.h"
#include "core/UIRes.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIUtils.h"
#include "data/NumUtils.h"
#include "data/Utils.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "features/common/RewardBurst.h"
#include "features/tasks/TaskCtr.h"
#include "features/tasks/TaskData.h"
#include "features/tasks/TaskModel.h"
#include "services/Localization.h"
#include "services/Localize.h"

namespace Orvane {

namespace {

constexpr float kScrollSeconds = 0.3f;

// The target as shown: a count, or for gold tasks "0" or the long form of the gold.
std::string TargetText(const TaskConfig& config) {
  // An empty optional compares unequal to goldCounter, so a type text that does not parse is shown
  // by its count.
  if (ParseTaskType(config.TaskType) != TaskType::goldCounter) {
    return std::to_string(config.TargetCount);
  }
  const BigNumber gold = NumUtils::Parse(config.TargetGold);
  if (gold.CompareTo(BigNumber()) == 0) return "0";
  return NumUtils::ToNormalValue(gold);
}

// The reward as shown next to its icon: the gold's short form, the diamonds, one worker.
std::string AwardText(const TaskConfig& config) {
  switch (TaskModel::RewardOf(config)) {
    case Reward::RewardType::gold:
      return NumUtils::SimpleToNormalValue(NumUtils::Parse(config.RewardGold));
    case Reward::RewardType::diamond:
      return std::to_string(config.RewardNum);
    case Reward::RewardType::worker:
      return "1";
    // Other reward kinds leave the text next to the icon empty.
    default:
      return "";
  }
}

void SetVisible(engine::Node* node, bool visible) {
  if (node) node->SetActive(visible);
}

}  // namespace

void TaskWindow::OnOpen(const engine::Value& arg) {
  // Makes the close button work again even if the last closing slide never reached its callback.
  closing_ = false;
  GameSound::Play("openView");
  if (engine::Node* panel = Content ? Content->Find("Panel") : nullptr) {
    UIUtils::FitToScreen(*panel);
  }
  // The argument matters only while nothing is built; later openings keep the controller they
  // have.
  if (!controller) {
    auto* ctr = arg.Pointer<TaskCtr>();
    // Returning with controller still null lets the next opening try again, and OnUpdate stays
    // idle until then.
    if (!ctr || !ctr->HasModel()) {
      engine::Log::Error("the task window opened without its controller");
      return;
    }
    controller = ctr;
    model = &ctr->Model();
    InIt();
    return;
  }
  SlideIn(false);
}

void TaskWindow::SlideIn(bool centreAfter) {
  if (!Content) {
    if (centreAfter) Centered();
    return;
  }
  // A slide still running would compete with the new one for the same y position.
  engine::tween::Kill(*Content);
  // With pos at 2000 the content jumps to y -2000 and rises to 0 in half a second.
  Content->SetLocalPosition({0.0f, -pos, 0.0f});
  engine::tween::Tween slide = engine::tween::LocalMoveY(*Content, 0.0f, kSlideSeconds);
  if (centreAfter) slide.OnComplete([this] { Centered(); });
}

void TaskWindow::InIt() {
  const std::vector<TaskConfig>& tasks = model->Tasks();
  taskItems.clear();
  taskItems.reserve(tasks.size());
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    engine::Node* row = Items && Item.build ? engine::Resources::Instantiate(Item, Items) : nullptr;
    if (!row) {
      engine::Log::Error("the task window has no row template");
      // Stopping here, before anything is added, keeps list and taskItems the same length.
      break;
    }
    row->SetActive(true);
    // OnUpdate reads this name back to find the row's task, so it has to stay a plain number.
    row->SetName(std::to_string(tasks[i].TaskID));
    row->SetLocalScale(engine::Vector3::one());
    auto* rect = engine::ui::RectTransform::Of(*row);
    // Anchor and pivot sit at the top centre, so rows are placed downwards with negative y. With a
    // height of 100 and a spacing of 16, row 2 lands at -232.
    rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect->SetPivot({0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -static_cast<float>(i) * (rect->SizeDelta().y + rowSpacing)});
    list.push_back(row);
    taskItems.emplace_back(*row);
    SetItem(taskItems.back(), tasks[i]);
    if (engine::ui::Button* button = taskItems.back().Button) {
      // The handler captures the index, not references, and looks up both the row and the task at
      // the moment of the click.
      rowClicks_ += button->onClick.Add([this, i] {
        if (i < taskItems.size() && i < model->Tasks().size()) {
          OnItemClick(taskItems[i], model->Tasks()[i]);
        }
      });
    }
  }
  // Centring waits for the end of the slide; MainInIt below does not, so the bar and buttons are
  // filled in while the window is still moving.
  SlideIn(true);
  MainInIt();
}

void TaskWindow::SetItem(TaskItem& item, const TaskConfig& config) {
  // Icon and reward depend only on the config and are set once per row; whatever changes with
  // progress is left to DrawItem, which runs again and again.
  if (item.Icon) item.Icon->SetSprite(UIRes::LoadSpriteResources("BoatIcon/" + config.Icon));
  if (item.AwardText) item.AwardText->SetText(AwardText(config));
  if (item.AwardIcon) {
    item.AwardIcon->SetSprite(
        UIRes::LoadSpriteResources(Reward::Sprite(TaskModel::RewardOf(config))));
  }
  DrawItem(item, config);
}

void TaskWindow::DrawItem(TaskItem& item, const TaskConfig& config) {
  // The target is used twice: as the argument of the localized sentence and in the suffix, for
  // example " (3/10)".
  const std::string target = TargetText(config);
  const std::string progress = " (" + model->TaskSliderNum(config) + "/" + target + ")";
  if (item.Name) {
    item.Name->SetText(Localization::Instance().GetValue(config.LocalKey, {target}) + progress);
  }
  const bool collected = model->IsCollected(config);
  const bool reached = model->ISTaskSlider(config);
  // Three states come out of the two flags: not reached shows the gray cover and a dead button,
  // reached shows a live button, and collected swaps the button for the completion marks.
  SetVisible(item.Complete, collected);
  SetVisible(item.IconnewComplete, collected);
  SetVisible(item.ButtonNode, !collected);
  SetVisible(item.Gray, !reached);
  if (item.Button) item.Button->SetInteractable(reached);
}

void TaskWindow::OnItemClick(TaskItem& item, const TaskConfig& config) {
  // The row can lag behind the model by up to one refresh, so the model is asked again; this also
  // stops a second tap from collecting the same reward twice.
  if (model->IsCollected(config) || !model->ISTaskSlider(config)) return;
  bool groupDone = false;
  model->FinishTask(config, groupDone);
  GameSound::Play("coin");
  // The burst takes its position from the button, which the redraw below then hides.
  if (item.ButtonNode) GoldEffect(*item.ButtonNode, config);
  DrawItem(item, config);
  ResMainUI();
  // The box wakes up here only when this very task completed the group; a group already complete
  // at build time is handled in MainInIt.
  if (groupDone && BoxBtn) {
    BoxBtn->SetInteractable(true);
    StartBoxShake();
  }
}

void TaskWindow::Centered() {
  const std::vector<TaskConfig>& tasks = model->Tasks();
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    if (model->IsCollected(tasks[k])) {
      ScrollTo(static_cast<int>(k));
      return;
    }
  }
}

float TaskWindow::ScrollOffset() const {
  return Items ? engine::ui::RectTransform::Of(*Items)->AnchoredPosition().y : 0.0f;
}

void TaskWindow::ScrollTo(int row) {
  // Scrolls just far enough to bring the row fully into view, assuming that all rows share its
  // height. With a height of 100, a spacing of 16, a view of 400 and offset 0, row 5 spans 580 to
  // 680, so the offset becomes 280.
  if (!Items || !Viewport || row < 0 || row >= static_cast<int>(list.size())) return;
  const float view = engine::ui::RectTransform::Of(*Viewport)->Size().y;
  const float height =
      engine::ui::RectTransform::Of(*list[static_cast<std::size_t>(row)])->Size().y;
  const float top = static_cast<float>(row) * (height + rowSpacing);
  const float bottom = top + height;
  const float rows = static_cast<float>(list.size());
  const float content = rows * height + (rows - 1.0f) * rowSpacing;
  float offset = ScrollOffset();
  if (bottom > offset + view) offset = bottom - view;
  // Checked after the bottom edge, so a row taller than the view ends up aligned by its top.
  if (top < offset) offset = top;
  // The inner max keeps the upper bound at 0 when the content is shorter than the view; std::clamp
  // needs a range that is not reversed.
  offset = std::clamp(offset, 0.0f, std::max(0.0f, content - view));
  auto* rect = engine::ui::RectTransform::Of(*Items);
  // A move of less than half a unit is not worth a tween.
  if (std::abs(offset - rect->AnchoredPosition().y) < 0.5f) return;
  engine::ui::AnchorPosY(*rect, offset, kScrollSeconds).SetEase(engine::tween::Ease::OutQuad);
}

void TaskWindow::MainInIt() {
  // atTaskGroup counts from 0 and the shown id from 1. The cap keeps the last group on display
  // once all are done: with 5 groups, 5 + 1 becomes 5.
  const int id = std::min(model->Data().atTaskGroup + 1, model->GroupCount());
  const TaskGroupConfig& group = model->Groups()[static_cast<std::size_t>(id - 1)];
  if (Lv) Lv->SetText(std::to_string(id));
  if (TmpLv) TmpLv->ShowWithKey(group.LocalKey, {std::to_string(id)});
  const int n = model->TaskSliderSumNum();
  const int count = static_cast<int>(model->Tasks().size());
  if (LvandCount) LvandCount->SetText(std::to_string(n) + "/" + std::to_string(count));

  if (SliderParent && count > 0) {
    const float width = engine::ui::RectTransform::Of(*SliderParent)->Size().x;
    const float cell = width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      // The last position is tested first, so a single task gets the SliderBottom shape.
      const engine::Prefab& shape = i == count - 1 ? SliderBottom
                                    : i == 0       ? SliderTop
                                                   : SliderMiddle;
      engine::Node* segment =
          shape.build ? engine::Resources::Instantiate(shape, SliderParent) : nullptr;
      if (!segment) break;
      segment->SetActive(true);
      segment->SetName(std::to_string(model->Tasks()[static_cast<std::size_t>(i)].TaskID));
      segment->SetLocalScale(engine::Vector3::one());
      auto* rect = engine::ui::RectTransform::Of(*segment);
      rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
      rect->SetPivot({0.0f, 0.5f});
      // Each segment is 20 narrower than its cell and starts 10 in. A bar 500 wide with 5 tasks
      // has cells of 100, so the third segment is 80 wide at x 210.
      rect->SetSizeDelta({cell - 20.0f, rect->SizeDelta().y});
      rect->SetAnchoredPosition({cell * static_cast<float>(i) + 10.0f, 0.0f});
      if (engine::Node* done = segment->Find("Complete")) {
        // The bar fills from the left by the number n, not by which tasks are done: n = 2 lights
        // the first two segments.
        done->SetActive(n >= i + 1);
        auto* doneRect = engine::ui::RectTransform::Of(*done);
        doneRect->SetSizeDelta({cell - 20.0f, doneRect->SizeDelta().y});
      }
      SliderMiddleList.push_back(segment);
    }
  }

  if (CloseBtn) {
    closeToken_ = CloseBtn->onClick.Add([this] { CloseBtnClick(); });
  }
  if (BoxBtn) {
    boxToken_ = BoxBtn->onClick.Add([this] { OnBoxClick(); });
    // The box stays locked unless the model already has it ready, as when the window is rebuilt
    // after the last task was collected.
    BoxBtn->SetInteractable(false);
    if (model->IsBoxReady()) {
      BoxBtn->SetInteractable(true);
      StartBoxShake();
    }
  }
}

void TaskWindow::StartBoxShake() {
  if (!BoxBtn) return;
  engine::Node& box = BoxBtn->node();
  // The endless shake has to be stopped and the angle zeroed first, or a new shake would start
  // from a tilted pose.
  engine::tween::Kill(box);
  box.SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  engine::tween::ShakeRotation(box, 1.0f, {0.0f, 0.0f, 40.0f}, 40, 50.0f, true)
      .SetLoops(-1, engine::tween::LoopType::Yoyo);
}

void TaskWindow::ResMainUI() {
  if (LvandCount) {
    LvandCount->SetText(std::to_string(model->TaskSliderSumNum()) + "/" +
                        std::to_string(model->Tasks().size()));
  }
  // One collected task lights one more segment, the first still dark, which matches the
  // count-based fill in MainInIt. Segments without a "Complete" child are passed over.
  for (engine::Node* segment : SliderMiddleList) {
    engine::Node* done = segment->Find("Complete");
    if (done && !done->ActiveSelf()) {
      done->SetActive(true);
      break;
    }
  }
}

void TaskWindow::GoldEffect(engine::Node& at, const TaskConfig& config) {
  if (!effectParent) return;
  // Inactive children serve as a pool; a new burst is created only when all are in use. OnUpdate
  // switches finished ones off, which makes them free again.
  engine::Node* free = nullptr;
  effectParent->ForEachChild([&free](engine::Node& child) {
    if (!free && !child.ActiveSelf()) free = &child;
  });
  if (!free && effect.build) {
    free = engine::Resources::Instantiate(effect, effectParent);
    if (free) free->SetLocalScale(engine::Vector3::one());
  }
  if (!free) return;
  free->SetActive(true);
  free->SetPosition(at.Position());
  if (auto* burst = free->GetComponent<RewardBurst>()) {
    const std::string sprite = Reward::Sprite(TaskModel::RewardOf(config));
    // Gold bursts use the "Coin" sprite instead of the reward's own icon.
    burst->sprite = TaskModel::RewardOf(config) == Reward::RewardType::gold ? "Coin" : sprite;
    burst->Play();
  }
}

void TaskWindow::OnUpdate() {
  if (!controller || !model) return;
  UpdateTime += engine::Time::DeltaTime();
  if (UpdateTime < kRefreshSeconds) return;
  for (std::size_t i = 0; i < list.size() && i < taskItems.size(); ++i) {
    // TaskID 3 gives index 2. A name that does not parse gives -1 and the row is skipped. This
    // needs the tasks numbered from 1 in list order.
    const int index = Utils::FromText<int>(list[i]->Name()).value_or(0) - 1;
    if (index < 0 || index >= static_cast<int>(model->Tasks().size())) continue;
    DrawItem(taskItems[i], model->Tasks()[static_cast<std::size_t>(index)]);
  }
  if (effectParent) {
    effectParent->ForEachChild([](engine::Node& child) {
      if (!child.ActiveSelf()) return;
      auto* burst = child.GetComponent<RewardBurst>();
      if (!burst || !burst->IsPlaying()) child.SetActive(false);
    });
  }
  // Subtracting instead of zeroing carries the excess over: 0.26 leaves 0.01 for the next
  // interval.
  UpdateTime -= kRefreshSeconds;
}

void TaskWindow::CloseBtnClick() {
  // Further taps during the slide out are ignored, so the closing animation runs once.
  if (closing_) return;
  closing_ = true;
  GameSound::Play("closeView");
  if (!Content) {
    Close();
    return;
  }
  engine::tween::Kill(*Content);
  engine::tween::LocalMoveY(*Content, -pos, kSlideSeconds).OnComplete([this] {
    // The content goes back to its resting place before the window closes, so it is not left far
    // below the screen.
    Content->SetLocalPosition({0.0f, 0.0f, 0.0f});
    closing_ = false;
    Close();
  });
}

void TaskWindow::OnBoxClick() {
  if (!model || !model->IsBoxReady()) return;
  // The id has to be worked out before ResetInfo clears the model; the box window receives it as
  // text.
  const int id = std::min(model->Data().atTaskGroup + 1, model->GroupCount());
  UIManager::Instance().OpenWindow(kBoxWindow, engine::Value(std::to_string(id)));
  if (BoxBtn) {
    engine::tween::Kill(BoxBtn->node());
    BoxBtn->node().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  }
  // Dropping the build here makes the next opening create rows for whatever group is current by
  // then.
  ResetInfo();
  Close();
}

void TaskWindow::ResetInfo() {
  // A null controller is what OnOpen takes as "not built" and what keeps OnUpdate from touching
  // the rows.
  controller = nullptr;
  model = nullptr;
  for (engine::Node* row : list) engine::Node::Destroy(row);
  for (engine::Node* segment : SliderMiddleList) engine::Node::Destroy(segment);
  // The row handlers hold indices into the old rows, so they go together with them.
  rowClicks_.Disconnect();
  list.clear();
  taskItems.clear();
  SliderMiddleList.clear();
  if (Items) engine::ui::RectTransform::Of(*Items)->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Orvane
