#include "features/common/FeatureEntry.h"

#include "core/ControllerManager.h"
#include "core/ui/UIManager.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "features/rotary/RotaryTableView.h"
#include "features/signin/SignInCtr.h"
#include "features/tasks/TaskCtr.h"
#include "game/KTGameCtr.h"

namespace Orvane {

namespace {

KTGameCtr* Game() { return ControllerManager::Instance().GetController<KTGameCtr>("KTGameCtr"); }

}  // namespace

void FeatureEntry::Init(Kind what, engine::ui::Button* clickable, engine::Node* dot) {
  OnDisable();
  kind = what;
  button = clickable;
  redDot = dot;
  if (IsActiveAndEnabled()) OnEnable();
}

void FeatureEntry::OnEnable() {
  if (button && !clickToken_.Connected()) clickToken_ = button->onClick.Add([this] { OnClick(); });
  Refresh();
}

void FeatureEntry::OnDisable() { clickToken_.Disconnect(); }

void FeatureEntry::Update() {
  timer_ += engine::Time::DeltaTime();
  if (timer_ < kRefreshSeconds) return;
  timer_ -= kRefreshSeconds;
  Refresh();
}

bool FeatureEntry::HasSomethingToCollect() const {
  ControllerManager& controllers = ControllerManager::Instance();
  switch (kind) {
    case Kind::Tasks: {
      auto* tasks = controllers.GetController<TaskCtr>("TaskCtr");
      return tasks && tasks->HasModel() && tasks->Model().HasSomethingToCollect();
    }
    case Kind::LuckyWheel: {
      KTGameCtr* game = Game();
      return game && game->rotaryTable && game->rotaryTable->RotaryTableDatas.ISfree;
    }
    case Kind::SignIn: {
      auto* signIn = controllers.GetController<Common::SignInCtr>("SignInCtr");
      return signIn && signIn->CanSignIn();
    }
  }
  return false;
}

void FeatureEntry::Refresh() {
  if (kind == Kind::SignIn) {
    auto* signIn = ControllerManager::Instance().GetController<Common::SignInCtr>("SignInCtr");
    // The button goes with the calendar; OnDisable unhooks it.
    if (signIn && signIn->IsCalendarOver()) {
      node().SetActive(false);
      return;
    }
  }
  if (redDot) redDot->SetActive(HasSomethingToCollect());
}

void FeatureEntry::OnClick() {
  ControllerManager& controllers = ControllerManager::Instance();
  switch (kind) {
    case Kind::Tasks:
      controllers.ShowController("TaskCtr");
      break;
    case Kind::LuckyWheel:
      if (KTGameCtr* game = Game(); game && game->rotaryTable) {
        UIManager::Instance().OpenWindow(RotaryTableView::kName, engine::Value::Of(game));
      }
      break;
    case Kind::SignIn:
      controllers.SendMessage("SignInCtr", "ShowCalendar");
      break;
  }
}

}  // namespace Orvane
