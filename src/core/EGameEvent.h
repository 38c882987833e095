#pragma once

#include <string_view>

namespace Orvane {

// The events of the event center; each has one fixed argument list.
enum class EGameEvent : int {
  Android_PremissionError = 0,      // ()
  BigGoldEffectPlay = 1,            // ()
  BigDiamondEffectPlay = 2,         // ()
  AnimatorEffectPlay = 3,           // ()
  Kt_ClickScreen = 4,               // (engine::ui::PointerEventData of the press)
  SwitchFactory = 5,                // ()
  DecorationEffectStartPlay = 6,    // (decoration type, transform, int)
  DecorationEffectPlay = 7,         // (decoration type, transform, transform)
  DecorationStartCreatorModel = 8,  // (decoration type, transform)
  WaveNumbersEffectPlay = 9,        // (position, text, int)
  UpgradeDockIconPos = 10,          // (OVDock, transform, transform)
  UpgradeParkIconPos = 11,          // (OVPark, transform)
  FlutterPropEffect = 12,           // (int)
  BuildLock = 13,                   // (text, build lock)
  ClickEffectPlay = 14,             // (engine::Vector3: the tap's screen point, z 0)
  BtnClickEffectPlay = 15,          // (engine::Vector3: the button's world position)
  RoleExpressionsEffect = 16,       // (visitor figure)
  NewHand = 17,                     // (int step, bool shown: true shows it, false ends it)
  NoUIView = 18,                    // (bool)
};

// The enumerator's name ("NewHand"); its number as text for a value outside the enumeration.
std::string_view EGameEventName(EGameEvent event);

}  // namespace Orvane
