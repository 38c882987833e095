/*
 * Keeps the red dot of an entry button up to date by polling the feature controllers. Init sets
 * the kind and the dot, and Update calls Refresh at a fixed interval, so a change shows with a
 * delay of up to about one interval.
 */
#include "features/common/FeatureEntry.h"

#include "core/ControllerManager.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "features/signin/SignInCtr.h"
#include "features/tasks/TaskCtr.h"
#include "game/KTGameCtr.h"

namespace Orvane {

namespace {

KTGameCtr* Game() { return ControllerManager::Instance().GetController<KTGameCtr>("KTGameCtr"); }

}  // namespace

void FeatureEntry::Init(Kind what, engine::Node* dot) {
  kind = what;
  redDot = dot;
  if (IsActiveAndEnabled()) Refresh();
}

void FeatureEntry::Update() {
  timer_ += engine::Time::DeltaTime();
  if (timer_ < kRefreshSeconds) return;
  // Subtracting keeps the overshoot, so late frames do not stretch the average interval. One long
  // frame still causes only one refresh.
  timer_ -= kRefreshSeconds;
  Refresh();
}

bool FeatureEntry::HasSomethingToCollect() const {
  ControllerManager& controllers = ControllerManager::Instance();
  switch (kind) {
    case Kind::Tasks: {
      auto* tasks = controllers.GetController<TaskCtr>("TaskCtr");
      // A missing controller or model counts as nothing to collect; the order of the checks guards
      // the Model() call.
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
  // The dot is optional: Init may be given null.
  if (redDot) redDot->SetActive(HasSomethingToCollect());
}

}  // namespace Orvane
