#pragma once

#include "data/BaseData.h"

namespace Orvane {

// The lucky wheel's saved record: whether the one free spin of the save is still unused.
class RotaryTableData : public Record<RotaryTableData> {
 public:
  int ID = 0;
  bool ISfree = true;

  HL_RECORD(RotaryTableData, HL_KEY(ID), HL_MEMBER(ISfree))
};

}  // namespace Orvane
