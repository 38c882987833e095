#pragma once

#include <functional>
#include <string>

namespace engine {

// Values for Application::SetSleepTimeout besides a number of seconds.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

// Process-wide application settings the game chooses and the window layer honours: frame
// rate, screen sleep, version, and the request to quit.
class Application {
 public:
  // Let the platform choose the frame rate.
  static constexpr int kDefaultFrameRate = -1;

  static int TargetFrameRate() { return targetFrameRate_; }
  static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

  // Seconds of inactivity before the screen dims, or a SleepTimeout value.
  static int GetSleepTimeout() { return sleepTimeout_; }
  static void SetSleepTimeout(int value) { sleepTimeout_ = value; }

  // The application's version, the project version unless set.
  static const std::string& Version();
  static void SetVersion(std::string version);

  // Ends the application after the current frame: calls the installed quit handler, or asks
  // the running engine to quit when none is installed.
  static void Quit();
  // Installs the handler Quit calls (empty: back to the engine's quit request).
  static void SetQuitHandler(std::function<void()> handler);

 private:
  static inline int targetFrameRate_ = kDefaultFrameRate;
  static inline int sleepTimeout_ = SleepTimeout::SystemSetting;
};

}  // namespace engine
