/*
 * Maps an ad scene id to the text used in analytics event names and as the SDK placement.
 */
#include "services/ads/AdScenes.h"

namespace Orvane {

std::string AdSceneName(int adId) {
  // AdScenes has int as its underlying type, so casting an unlisted id is well defined. Such an id
  // matches no case and falls out of the switch: 6 returns "6". Leaving out a default label lets
  // compilers warn about an enumerator without a case.
  switch (static_cast<AdScenes>(adId)) {
    case AdScenes::GoldReward:
      return "GoldReward";
    case AdScenes::FullScreenVideo:
      return "FullScreenVideo";
    case AdScenes::FreeDiamond:
      return "FreeDiamond";
    case AdScenes::DoubleOutput:
      return "DoubleOutput";
    case AdScenes::PopSpeedUp:
      return "PopSpeedUp";
    case AdScenes::PopDoubleXp:
      return "PopDoubleXp";
    case AdScenes::DoubleSignIn:
      return "DoubleSignIn";
    case AdScenes::SpeedUpLock:
      return "SpeedUpLock";
    case AdScenes::UpgradeDockTicket:
      return "UpgradeDockTicket";
    case AdScenes::UpgradeManager:
      return "UpgradeManager";
    case AdScenes::FlutterGold:
      return "FlutterGold";
    case AdScenes::RotaryTable:
      return "RotaryTable";
    case AdScenes::EmptyAd:
      return "EmptyAd";
  }
  return std::to_string(adId);
}

}  // namespace Orvane
