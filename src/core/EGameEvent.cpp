/*
 * Turns an event into its enumerator's name for messages, by using the event's number as an index
 * into a table.
 */
#include "core/EGameEvent.h"

#include <array>
#include <string>

namespace Orvane {

std::string_view EGameEventName(EGameEvent event) {
  // The order must match the enumerator values: NewHand is 17, so its name stands at index 17. A
  // new event needs its name at the same position and a larger array size.
  static constexpr std::array<std::string_view, 19> kNames = {
      "Android_PremissionError",
      "BigGoldEffectPlay",
      "BigDiamondEffectPlay",
      "AnimatorEffectPlay",
      "Kt_ClickScreen",
      "SwitchFactory",
      "DecorationEffectStartPlay",
      "DecorationEffectPlay",
      "DecorationStartCreatorModel",
      "WaveNumbersEffectPlay",
      "UpgradeDockIconPos",
      "UpgradeParkIconPos",
      "FlutterPropEffect",
      "BuildLock",
      "ClickEffectPlay",
      "BtnClickEffectPlay",
      "RoleExpressionsEffect",
      "NewHand",
      "NoUIView",
  };
  // A negative value becomes a huge unsigned one, so the single comparison below rejects it too.
  const auto index = static_cast<std::size_t>(event);
  if (index < kNames.size()) return kNames[index];
  // Keeps the text alive for the caller; an out-of-range event is a programming error anyway.
  thread_local std::string number;
  number = std::to_string(static_cast<int>(event));
  return number;
}

}  // namespace Orvane
