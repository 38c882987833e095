/*
 * Stores the chosen preset index and maps an index to its name, clamping both so the lookup in
 * kNames stays in bounds.
 */
#include "engine/device/QualitySettings.h"

#include <algorithm>

namespace engine {

void QualitySettings::SetQualityLevel(int level, bool applyExpensiveChanges) {
  level_ = std::clamp(level, 0, kLevelCount - 1);
  applyExpensive_ = applyExpensiveChanges;
}

std::string_view QualitySettings::LevelName(int level) {
  return kNames[static_cast<std::size_t>(std::clamp(level, 0, kLevelCount - 1))];
}

}  // namespace engine
