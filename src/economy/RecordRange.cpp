/*
 * Checks a saved number against its limits and saves the record only when the number had to
 * change.
 */
#include "economy/RecordRange.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Orvane {

int ClampToRange(BaseData& record, int& value, int low, int high, std::string_view member) {
  // std::clamp is undefined when high is below low; limits of 3 and 1 become 3..3.
  high = std::max(low, high);
  if (value >= low && value <= high) return value;
  const int was = value;
  value = std::clamp(value, low, high);
  engine::Log::Errorf("saved record {}: {} {} is outside {}..{}; clamped to {}",
                      record.TableKey().value_or(std::string(record.ClassName())), member, was, low,
                      high, value);
  record.SaveData();
  return value;
}

}  // namespace Orvane
