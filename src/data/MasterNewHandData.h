#pragma once

#include <string>
#include <vector>

#include "data/BaseData.h"

namespace Orvane {

// The tutorial's saved record: the numbers of the finished steps as a list text ("{1,2,3}";
// "" when none). The game controller reads it at start to clear or skip the tutorial; the
// tutorial model changes it as steps are finished.
class MasterNewHandData : public Record<MasterNewHandData> {
 public:
  int ID = 0;
  std::string FinishID;

  HL_RECORD(MasterNewHandData, HL_KEY(ID), HL_MEMBER(FinishID))

  // The finished steps, in the order they were finished.
  const std::vector<int>& FinishedList() const;
  bool IsFinished(int id) const;
  // Adds the step and writes the record; a step already finished changes nothing.
  void FinishNewHand(int id);
  // Forgets every finished step and writes the record.
  void CleanFinishID();

 private:
  // FinishID parsed; parsed again whenever FinishID no longer is the text it came from (a
  // record read from the store sets FinishID directly).
  mutable std::vector<int> finished_;
  mutable std::string parsedFrom_;
  mutable bool parsed_ = false;
};

}  // namespace Orvane
