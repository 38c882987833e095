#pragma once

#include <string>

namespace Orvane {

// The ad scene ids the windows pass with a rewarded-video request; analytics reports them by
// name. There is no value 6.
enum class AdScenes {
  GoldReward = 0,
  FullScreenVideo = 1,
  FreeDiamond = 2,
  DoubleOutput = 3,
  PopSpeedUp = 4,
  PopDoubleXp = 5,
  DoubleSignIn = 7,
  SpeedUpLock = 8,
  UpgradeDockTicket = 9,
  UpgradeManager = 10,
  FlutterGold = 11,
  RotaryTable = 12,
  EmptyAd = 100,
};

// The scene's name ("DoubleOutput"); an id outside the enumeration reads as its number.
std::string AdSceneName(int adId);

}  // namespace Orvane
