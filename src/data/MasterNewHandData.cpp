/*
 * Keeps the finished tutorial steps as saved text with a parsed copy beside it, which is rebuilt
 * when the text has changed.
 */
#include "data/MasterNewHandData.h"

#include <algorithm>

#include "data/Utils.h"

namespace Orvane {

const std::vector<int>& MasterNewHandData::FinishedList() const {
  if (!parsed_ || parsedFrom_ != FinishID) {
    finished_ = Utils::SplitStringToIntList(FinishID);
    parsedFrom_ = FinishID;
    parsed_ = true;
  }
  return finished_;
}

bool MasterNewHandData::IsFinished(int id) const {
  const std::vector<int>& list = FinishedList();
  return std::find(list.begin(), list.end(), id) != list.end();
}

void MasterNewHandData::FinishNewHand(int id) {
  if (IsFinished(id)) return;
  // IsFinished has just brought finished_ up to date, so appending loses no step; setting
  // parsedFrom_ below saves a reparse.
  finished_.push_back(id);
  FinishID = Utils::IntListToString(finished_);
  parsedFrom_ = FinishID;
  SaveData();
}

void MasterNewHandData::CleanFinishID() {
  finished_.clear();
  FinishID.clear();
  parsedFrom_.clear();
  parsed_ = true;
  SaveData();
}

}  // namespace Orvane
