/*
 * Takes the game from a "Show" message to a running simulation: the loading screen fades in, the
 * scene loads, BuildGame creates the economy and BindScene joins it to the scene and opens the
 * page. From then on UpdateGame advances the economy on each global update. The public part
 * pointers and the static OVad are borrowed from m_economy, so they hold only until the next
 * BuildGame replaces it.
 */
#include "game/KTGameCtr.h"

#include <utility>

#include "config/OVGameConfig.h"
#include "core/ControllerClassRegistry.h"
#include "core/ControllerManager.h"
#include "core/ui/UILoadingArg.h"
#include "core/ui/UIManager.h"
#include "data/GameData.h"
#include "data/MasterNewHandData.h"
#include "data/RuntimeConfig.h"
#include "economy/GlobalEvent.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "game/ISceneRoot.h"

namespace Orvane {

KTGameCtr::KTGameCtr() : GeneralController("KTGameCtr") {
  OnMessage("ClickScreen", &KTGameCtr::ClickScreen);
}

KTGameCtr::~KTGameCtr() {
  // OVad is shared by the whole class, so it is cleared only if it points into this controller's
  // economy.
  if (m_economy && OVad == &m_economy->Ad()) OVad = nullptr;
}

void KTGameCtr::RegisterClass() {
  ControllerClassRegistry::Register<KTGameCtr>("Orvane", "KTGameCtr");
}

void KTGameCtr::Show(const engine::Value& arg) {
  // The text of the argument is appended to the prefix: "2" gives "Orvane2", no argument gives
  // "Orvane".
  const std::string scene = std::string(kScenePrefix) + (arg.IsNone() ? "" : arg.ToString());
  UILoadingArg loadingArg;
  loadingArg.progress = kLoadingProgress;
  UILoading* loading = UIManager::Instance().OpenLoading(kLoading, engine::Value::Of(loadingArg));
  if (!loading) {
    // Without its loading screen the game still starts.
    LoadGameScene(scene);
    return;
  }
  // Loading waits for the fade-in, so the change of scene happens behind the loading screen.
  loading->onFadeIn = [this, scene] { LoadGameScene(scene); };
}

void KTGameCtr::LoadGameScene(const std::string& scene) {
  UIManager::Instance().LoadScene(scene, [this] { BuildGame(); });
}

void KTGameCtr::BuildGame() {
  // The first read of the user record measures the time away that a running park build
  // catches up on.
  GameData::Instance().MainUserData();
  // The old game goes in order of dependence: first the shared pointer into it, then the bridge
  // subscribed to its boosts, then the economy itself.
  if (m_economy && OVad == &m_economy->Ad()) OVad = nullptr;
  m_bridge.reset();
  m_economy.reset();
  m_economy = std::make_unique<Economy>(RuntimeConfig::OfflineCoin_LogoutTime);
  m_bridge = std::make_unique<EconomyBridge>(*m_economy);
  OVad = &m_economy->Ad();
  factoryManager = &m_economy->Parks();
  portManager = &m_economy->Port();
  player = &m_economy->Player();
  newHandCtr = ControllerManager::Instance().GetController("NewHandCtr");
  // The subscription outlives a rebuild. Adding it a second time would advance the simulation
  // twice per frame.
  if (!m_update.Connected()) m_update = GlobalEvent::OnUpdate.Add(this, &KTGameCtr::UpdateGame);
  rotaryTable = std::make_unique<RotaryTable>();
  // Needs the park and port pointers set above, and settles the tutorial's state before the
  // scene's views are bound.
  ClearTutorial();
  BindScene();
}

void KTGameCtr::ClearTutorial() {
  MasterNewHandData& tutorial = GameData::Instance().MstNewHandData();
  if (tutorial.IsFinished(kTutorialLastStep)) return;
  const OVPark* firstPark = factoryManager->GetPark(OVGameConfig::DefaultParkID[0]);
  // One upgrade at the first park or at the port is enough to count the player as past the
  // tutorial; steps 1 to 6 are then marked finished. Otherwise the finished steps are wiped.
  if ((firstPark && firstPark->IsUpgradeLevel()) || portManager->IsUpgradeLevel()) {
    for (int step = 1; step <= kTutorialLastStep; ++step) tutorial.FinishNewHand(step);
  } else {
    tutorial.CleanFinishID();
  }
}

void KTGameCtr::BindScene() {
  engine::Node* node = engine::Engine::Current().Find(ISceneRoot::kName);
  ISceneRoot* root = node ? node->GetComponent<ISceneRoot>() : nullptr;
  if (!root) {
    engine::Log::Error("the game scene has no SceneRoot; the main page cannot open");
    return;
  }
  root->Init(*this, [this, root] {
    UIManager::Instance().OpenPage(kPage, engine::Value::Of(this));
    root->InItWindComplete();
  });
  // Runs once Init has returned, whether or not the page is open yet; the top bar catches up on
  // offers made before it subscribed.
  OVad->Start();
}

void KTGameCtr::ClickScreen() {
  isClick = true;
  // A further tap restarts the window and does not stack the boost.
  clickTimer = 0.0f;
}

void KTGameCtr::UpdateGame(float delta) {
  if (isClick) {
    clickTimer += delta;
    if (clickTimer > kClickWindowSeconds) isClick = false;
  }
  // The factors multiply: a tap gives 1.5, the speed boost 1.6, both together 2.4. The economy
  // gets the plain frame time and the factor separately.
  float multiplier = isClick ? kClickMultiplier : 1.0f;
  if (OVad->IsSpeedEnable()) multiplier *= kSpeedBoostMultiplier;
  m_speedFactor = multiplier;
  // The boosts' offers and timers stand still while the tutorial leads the player.
  m_economy->SetAdClocksRunning(
      GameData::Instance().MstNewHandData().IsFinished(kTutorialLastStep));
  m_economy->Update(delta, multiplier);
}

// The economy and its pointers are kept, so IsBuilt stays true, but nothing advances until
// BuildGame subscribes again.
void KTGameCtr::Release() {
  UIManager::Instance().ClosePage();
  m_update.Disconnect();
  GeneralController::Release();
}

}  // namespace Orvane
