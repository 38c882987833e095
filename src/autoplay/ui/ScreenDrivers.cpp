/*
 * Builds the bot's set of drivers by calling one factory after another from a fixed table, whose
 * order becomes the order in which the bot asks them.
 */
#include "autoplay/ui/ScreenDrivers.h"

namespace Orvane {

// Each driver's factory, defined in its own file.
std::unique_ptr<ScreenDriver> MakePrivacyDriver();
std::unique_ptr<ScreenDriver> MakeAdVideoDriver();
std::unique_ptr<ScreenDriver> MakeTaskBoxDriver();
std::unique_ptr<ScreenDriver> MakeTaskWindowDriver();
std::unique_ptr<ScreenDriver> MakeSignInDriver();
std::unique_ptr<ScreenDriver> MakeWheelDriver();
std::unique_ptr<ScreenDriver> MakeStrayWindowDriver();
std::unique_ptr<ScreenDriver> MakeTutorialDriver();
std::unique_ptr<ScreenDriver> MakeTopBarDriver();
std::unique_ptr<ScreenDriver> MakeBottomBarDriver();
std::unique_ptr<ScreenDriver> MakeDoorsDriver();
std::unique_ptr<ScreenDriver> MakeTravelDriver();
std::unique_ptr<ScreenDriver> MakeDockWindowDriver();
std::unique_ptr<ScreenDriver> MakeParkWindowDriver();
std::unique_ptr<ScreenDriver> MakeNewAttractionDriver();
std::unique_ptr<ScreenDriver> MakeLevelUpDriver();
std::unique_ptr<ScreenDriver> MakeMapDriver();
std::unique_ptr<ScreenDriver> MakeDecorationDriver();
std::unique_ptr<ScreenDriver> MakeBuildSiteDriver();
std::unique_ptr<ScreenDriver> MakeSceneIconsDriver();
std::unique_ptr<ScreenDriver> MakeFlutterPropDriver();

// Each call makes new driver objects, which the caller owns, so two bots share no driver instance.
std::vector<std::unique_ptr<ScreenDriver>> MakeScreenDrivers() {
  using Factory = std::unique_ptr<ScreenDriver> (*)();
  // The position matters only between offers of equal priority, where the bot keeps the earlier
  // one. The scene icons' tap on an unlit icon has priority kDoor, so it wins over an equal offer
  // from the doors driver listed after it. A factory declared above but not listed here is never
  // asked for its driver.
  static constexpr Factory kFactories[] = {
      &MakePrivacyDriver,       &MakeAdVideoDriver,    &MakeTaskBoxDriver,    &MakeTaskWindowDriver,
      &MakeSignInDriver,        &MakeWheelDriver,      &MakeDockWindowDriver, &MakeParkWindowDriver,
      &MakeNewAttractionDriver, &MakeLevelUpDriver,    &MakeMapDriver,        &MakeDecorationDriver,
      &MakeStrayWindowDriver,   &MakeTutorialDriver,   &MakeTopBarDriver,     &MakeBuildSiteDriver,
      &MakeFlutterPropDriver,   &MakeSceneIconsDriver, &MakeBottomBarDriver,  &MakeDoorsDriver,
      &MakeTravelDriver,
  };
  std::vector<std::unique_ptr<ScreenDriver>> drivers;
  for (Factory make : kFactories) drivers.push_back(make());
  return drivers;
}

}  // namespace Orvane
