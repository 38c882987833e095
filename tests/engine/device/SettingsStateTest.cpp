/*
 * Tests the process-wide quality, screen and application settings through their static functions.
 * Out-of-range quality levels are clamped, while an impossible resolution is refused as a whole.
 * Since the state outlives each test, the screen and application tests put back what they changed.
 * Quitting goes to a handler if one is set, otherwise to the engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/QualitySettings.h"
#include "engine/device/Screen.h"
#include "engine/runtime/Engine.h"

namespace {

using engine::Application;
using engine::QualitySettings;
using engine::Screen;

TEST(QualitySettingsTest, KeepsTheLevelWithinThePresets) {
  // Levels run from 0 to 5, so -1 ends up at 0 and 9 at 5.
  const struct { int requested, kept; } cases[] = {{0, 0}, {2, 2}, {5, 5}, {-1, 0}, {9, 5}};
  for (const auto& c : cases) {
    QualitySettings::SetQualityLevel(c.requested, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.kept) << c.requested;
    EXPECT_FALSE(QualitySettings::LastAppliedExpensiveChanges());
  }
  // Without the second argument the expensive changes are applied too.
  QualitySettings::SetQualityLevel(4);
  EXPECT_TRUE(QualitySettings::LastAppliedExpensiveChanges());
  EXPECT_EQ(QualitySettings::LevelName(4), "Very High");
}

TEST(ScreenTest, SetsTheResolutionAndRefusesNonsense) {
  Screen::SetResolution(918, 1632, true);
  EXPECT_EQ(Screen::Width(), 918);
  EXPECT_EQ(Screen::Height(), 1632);
  EXPECT_TRUE(Screen::FullScreen());

  // Capturing starts after the valid call, so the one line counted belongs to the refusal.
  engine::LogCapture log;
  Screen::SetResolution(0, 1632, false);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(Screen::Width(), 918);
  // Nothing of a refused call is taken over: full screen stays on although the call asked for it
  // to be off.
  EXPECT_TRUE(Screen::FullScreen());
  Screen::SetResolution(1080, 1920, false);
}

TEST(ApplicationTest, KeepsFrameRateSleepAndVersion) {
  Application::SetTargetFrameRate(30);
  EXPECT_EQ(Application::TargetFrameRate(), 30);
  Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  EXPECT_EQ(Application::GetSleepTimeout(), engine::SleepTimeout::NeverSleep);
  Application::SetTargetFrameRate(Application::kDefaultFrameRate);
  Application::SetSleepTimeout(engine::SleepTimeout::SystemSetting);

  // Kept so that the version can be put back; other tests compare against it.
  const std::string version = Application::Version();
  Application::SetVersion("2.3.4");
  EXPECT_EQ(Application::Version(), "2.3.4");
  Application::SetVersion(version);
}

TEST(ApplicationTest, QuitAsksTheHandlerOrElseTheEngine) {
  engine::Engine engine;
  Application::Quit();
  EXPECT_TRUE(engine.QuitRequested());

  int calls = 0;
  Application::SetQuitHandler([&calls] { ++calls; });
  Application::Quit();
  EXPECT_EQ(calls, 1);
  // The handler holds a reference to the local counter, so it must be removed before that variable
  // goes out of scope.
  Application::SetQuitHandler({});
}

}  // namespace
