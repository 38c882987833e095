#pragma once

#include <memory>
#include <string>

#include "core/GeneralController.h"
#include "economy/Economy.h"
#include "economy/RotaryTable.h"
#include "engine/core/Connection.h"
#include "game/EconomyBridge.h"

namespace Orvane {

// The controller that owns the running game. "Show" puts up the loading screen "KTLoading",
// loads the game scene "Orvane" (+ the argument's text), builds the simulation (one Economy:
// transporter, ad boosts, parks, port, player level; then the tutorial controller, the frame
// subscription and the lucky wheel), binds the scene through its "SceneRoot" and opens the main
// page "KTPage" once the scene is ready. Every frame it advances the simulation with the game
// speed factor: 1.5 for 0.4 s after a tap on the scene, times 1.6 while the speed boost runs;
// the ad boosts' clocks run only once the tutorial is complete.
//
// The tutorial's controller sits above this layer: `newHandCtr` holds it as a plain controller,
// and views turn it into the tutorial with NewHandCtr::Of(game) (features/tutorial/NewHandCtr.h).
class KTGameCtr : public GeneralController {
 public:
  static constexpr float kClickWindowSeconds = 0.4f;
  static constexpr float kClickMultiplier = 1.5f;
  static constexpr float kSpeedBoostMultiplier = 1.6f;
  static constexpr float kLoadingProgress = 0.9f;
  static constexpr const char* kScenePrefix = "Orvane";
  static constexpr const char* kPage = "KTPage";
  static constexpr const char* kLoading = "KTLoading";
  // The tutorial's last step: finished means the tutorial is complete.
  static constexpr int kTutorialLastStep = 6;

  KTGameCtr();
  ~KTGameCtr() override;

  // Registers the class for the controller activators ("Orvane.KTGameCtr, Assembly-CSharp").
  static void RegisterClass();

  // A tap reached the scene: the tap boost holds for the next 0.4 s.
  void ClickScreen();
  // Closes the loaded panels and stops the frame subscription; the simulation stays.
  void Release() override;

  // The factor of the last frame's simulation step (1 before the first).
  float SpeedFactor() const { return m_speedFactor; }
  bool IsBuilt() const { return m_economy != nullptr; }
  // The simulation; only once built.
  Economy& Game() { return *m_economy; }
  EconomyData& Data() { return m_economy->Data(); }

  // Parts of the simulation, once built (the scene and the windows reach them here).
  OVParkManager* factoryManager = nullptr;
  OVPortManager* portManager = nullptr;
  OVPlayer* player = nullptr;
  std::unique_ptr<RotaryTable> rotaryTable;
  GeneralController* newHandCtr = nullptr;
  float clickTimer = 0.0f;

  static inline OVAd* OVad = nullptr;
  static inline bool isClick = false;

 protected:
  void Show(const engine::Value& arg) override;

 private:
  void LoadGameScene(const std::string& scene);
  void BuildGame();
  void BindScene();
  // A player who left during the tutorial starts it again; one who has upgraded skips it.
  void ClearTutorial();
  void UpdateGame(float delta);

  std::unique_ptr<Economy> m_economy;
  std::unique_ptr<EconomyBridge> m_bridge;
  float m_speedFactor = 1.0f;
  engine::Connection m_update;
};

}  // namespace Orvane
