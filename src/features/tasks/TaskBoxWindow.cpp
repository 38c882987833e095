/*
 * Shows the current group's reward and pays it once when the player claims it. OnOpen fills the
 * view and connects the button, whose state depends on the model's box being ready. OnClaim checks
 * again, lets the model pay and move on, then plays the effects and hands over to the task window
 * after a short delay. The group number is one-based here but zero-based in the saved record.
 */
#include "features/tasks/TaskBoxWindow.h"

#include <string>

#include "core/ControllerManager.h"
#include "core/EventCenter.h"
#include "core/GameSound.h"
#include "core/UIRes.h"
#include "core/ui/UIUtils.h"
#include "data/NumUtils.h"
#include "data/Utils.h"
#include "engine/scene/Node.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/common/RewardBurst.h"
#include "features/tasks/TaskCtr.h"
#include "features/tasks/TaskData.h"
#include "services/Localize.h"

namespace Orvane {

namespace {

// Null while the controller is not registered or has no model, so each caller has to test the
// result.
TaskModel* Model() {
  auto* ctr = ControllerManager::Instance().GetController<TaskCtr>("TaskCtr");
  return ctr && ctr->HasModel() ? &ctr->Model() : nullptr;
}

std::string AmountText(const TaskGroupConfig& group) {
  switch (TaskModel::RewardOf(group)) {
    case Reward::RewardType::gold:
      return "+" + NumUtils::SimpleToNormalValue(NumUtils::Parse(group.RewardGold));
    case Reward::RewardType::diamond:
      return "+" + std::to_string(group.RewardNum);
    case Reward::RewardType::worker:
      return "+1";
    default:
      return "";
  }
}

}  // namespace

void TaskBoxWindow::OnOpen(const engine::Value& arg) {
  // Text that is not a number gives 0, which matches no group because the numbers start at 1.
  group_ = Utils::FromText<int>(arg.ToString()).value_or(0);
  claimed_ = false;
  GameSound::Play("openView");
  if (popupCenterRect && bgImage) UIUtils::PopupScaleToCenter(*popupCenterRect, *bgImage, 0.0f);
  if (Title) Title->Show({std::to_string(group_)});
  TaskModel* model = Model();
  const TaskGroupConfig* group = model ? &model->CurrentGroup() : nullptr;
  if (group) {
    if (RewardIcon) {
      RewardIcon->SetSprite(
          UIRes::LoadSpriteResources(Reward::Sprite(TaskModel::RewardOf(*group))));
    }
    if (RewardText) RewardText->SetText(AmountText(*group));
  }
  if (ClaimBtn) {
    claimToken_ = ClaimBtn->onClick.Add([this] { OnClaim(); });
    ClaimBtn->SetInteractable(model && model->IsBoxReady());
  }
}

void TaskBoxWindow::OnClose(const engine::Value&) { claimToken_.Disconnect(); }

void TaskBoxWindow::OnClaim() {
  TaskModel* model = Model();
  // claimed_ blocks a second click during the delay before the window closes.
  if (claimed_ || !model || !model->IsBoxReady()) return;
  // The window belongs to the group it was opened for; a stale one pays nothing.
  if (model->Data().atTaskGroup + 1 != group_) return;
  claimed_ = true;
  // A copy is needed: FinishGroupTask may reload the group table, and a reference into it would
  // then dangle while the effects below still read the reward.
  const TaskGroupConfig group = model->CurrentGroup();
  bool advanced = false;
  model->FinishGroupTask(group, advanced);
  if (ClaimBtn) ClaimBtn->SetInteractable(false);
  GameSound::Play("userUpgradeGold");
  const Reward::RewardType type = TaskModel::RewardOf(group);
  if (Effect) {
    Effect->sprite = type == Reward::RewardType::gold ? "Coin" : Reward::Sprite(type);
    Effect->Play();
  }
  if (type == Reward::RewardType::gold) EventCenter::Broadcast(EGameEvent::BigGoldEffectPlay);
  if (type == Reward::RewardType::diamond) EventCenter::Broadcast(EGameEvent::BigDiamondEffectPlay);
  // The call captures this window, so it is tied to the window's node.
  engine::tween::DelayedCall(kHandOverSeconds, [this] {
    Close();
    ControllerManager::Instance().ShowController("TaskCtr");
  }).SetTarget(node());
}

}  // namespace Orvane
