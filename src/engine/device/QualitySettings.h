#pragma once

#include <array>
#include <string_view>

namespace engine {

// The quality presets the renderer offers, chosen by index. Headless it is plain state; the
// window layer reads it when it sets up rendering.
class QualitySettings {
 public:
  static constexpr int kLevelCount = 6;
  static constexpr std::array<std::string_view, kLevelCount> kNames = {
      "Very Low", "Low", "Medium", "High", "Very High", "Ultra"};

  static int GetQualityLevel() { return level_; }
  // Levels outside 0..5 are clamped. applyExpensiveChanges false asks the renderer to skip
  // the changes that would stall (e.g. anti-aliasing), as a phone switching tiers does.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  // Whether the last change asked for the expensive changes.
  static bool LastAppliedExpensiveChanges() { return applyExpensive_; }
  static std::string_view LevelName(int level);

 private:
  static inline int level_ = kLevelCount - 1;
  static inline bool applyExpensive_ = true;
};

}  // namespace engine
