#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace Orvane {

// The start-up component of the main scene. On creation it sets the device tier, initialises
// the base services and starts the loading sequence behind the progress panel (remote
// configuration, permissions, controllers, then "Show" to "KTGameCtr"). Afterwards it drives
// the frame clock (GlobalEvent), the 5-second logout stamp, the saved-data flush clock and the
// ad timers, and reports the foreground time when the application pauses or loses focus.
class GameEntry : public engine::Component {
 public:
  static constexpr float kLogoutStampSeconds = 5.0f;
  static constexpr float kOnlineReportSeconds = 30.0f;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  void PermissionSuccess();
  void PermissionFail();
  void ControllerInit();

  // The loading routine's state (0 to 5; 6 once it has ended).
  int LoadingState() const { return m_state; }

  float m_onlineTimer = 0.0f;
  bool isPerReady = false;
  float tickTimer = 0.0f;
  float timer = 0.0f;
  bool reported = false;

 private:
  engine::Routine Loading();
  void ReportOnlineTime();
  static void StampLogout();

  int m_state = 0;
};

}  // namespace Orvane
