/*
 * Runs a first-in, first-out queue of tutorial steps on top of the saved record, so that one step
 * is announced at a time. Show appends, Finish records and removes, and both call ShowHead when a
 * new step reaches the front.
 */
#include "features/tutorial/NewHandModel.h"

#include <algorithm>
#include <array>

#include "data/GameData.h"
#include "data/MasterNewHandData.h"
#include "services/Configs.h"

namespace Orvane {

NewHandModel::NewHandModel()
    : NewHandModel(GameData::Instance().MstNewHandData(), Configs::ChannelConfig().IsNewHand()) {}

NewHandModel::NewHandModel(MasterNewHandData& record, bool tutorialEnabled) : record_(&record) {
  if (!tutorialEnabled) SetComplete();
}

bool NewHandModel::IsCurIDNewHand(int step) const { return record_->IsFinished(step); }

void NewHandModel::Show(int step) {
  if (IsCurIDNewHand(step)) return;
  const bool waiting = std::any_of(waiting_.begin(), waiting_.end(),
                                   [step](const NewHandNObj& e) { return e.ID == step; });
  if (waiting) return;
  waiting_.push_back(NewHandNObj{step});
  // Only a step entering an empty queue is announced here. After Show(1) and Show(2), step 1 is
  // announced and step 2 waits until Finish(1).
  if (waiting_.size() == 1) ShowHead();
}

void NewHandModel::Finish(int step) {
  record_->FinishNewHand(step);
  // A finished step that stayed in the queue would hold back every later hint of the run.
  const bool wasHead = !waiting_.empty() && waiting_.front().ID == step;
  // The head has to be compared before this erase; finishing a step further back must not announce
  // the head a second time.
  std::erase_if(waiting_, [step](const NewHandNObj& e) { return e.ID == step; });
  if (wasHead && !waiting_.empty()) ShowHead();
}

void NewHandModel::SetComplete() {
  for (int step = 1; step <= kLastStep; ++step) record_->FinishNewHand(step);
}

void NewHandModel::ShowHead() {
  // Callers make sure the queue is not empty, since front() needs an element.
  if (OnShowNewhand) OnShowNewhand(waiting_.front());
}

std::string NewHandTypeName(int step) {
  static constexpr std::array<const char*, 6> kNames = {
      "ClickAddSpeed1", "RightSlide", "ClickAddSpeed2", "LeftSlide", "UpDock", "complete"};
  // Steps count from 1, so 5 gives "UpDock", while 7 gives "7".
  if (step >= 1 && step <= static_cast<int>(kNames.size())) {
    return kNames[static_cast<std::size_t>(step - 1)];
  }
  return std::to_string(step);
}

}  // namespace Orvane
