#pragma once

#include <deque>
#include <functional>
#include <string>

#include "features/tutorial/NewHandNObj.h"

namespace Orvane {

class MasterNewHandData;

// The tutorial's state: the finished steps (saved) and the queue of steps asked for but not yet
// finished (rebuilt each run as the callers ask again). The head of the queue is the step on
// screen; `OnShowNewhand` is called with an entry when it becomes the head.
class NewHandModel {
 public:
  static constexpr int kLastStep = 6;

  // The record of GameData; with the channel's tutorial switch off every step is recorded
  // finished at once.
  NewHandModel();
  NewHandModel(MasterNewHandData& record, bool tutorialEnabled);

  // True when the step is finished.
  bool IsCurIDNewHand(int step) const;
  // True when the last step (the tutorial's end) is finished.
  bool IsNewHandCoomplete() const { return IsCurIDNewHand(kLastStep); }

  // Queues a step that is neither finished nor waiting; shown at once when nothing else waits.
  void Show(int step);
  // Records the step finished and takes it out of the queue wherever it waits; when it was on
  // screen the next waiting step is shown.
  void Finish(int step);
  // Records every step finished, silently.
  void SetComplete();

  const std::deque<NewHandNObj>& WaittingID() const { return waiting_; }
  MasterNewHandData& NewHand() { return *record_; }

  std::function<void(const NewHandNObj&)> OnShowNewhand;

 private:
  void ShowHead();

  MasterNewHandData* record_;
  std::deque<NewHandNObj> waiting_;
};

// "ClickAddSpeed1" … "complete"; the number as text outside the steps.
std::string NewHandTypeName(int step);

}  // namespace Orvane
