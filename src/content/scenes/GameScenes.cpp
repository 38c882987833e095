/*
 * Ties the game's parts together before the first scene loads: settings are declared first, then
 * the controller class, features, prefabs and the privacy dialog hook are registered, and last the
 * four scenes with their builders. Each builder fills the scene it is handed with root nodes, and
 * the components on these nodes carry the start-up on from there. The builders keep no state of
 * their own, so what must outlive a scene sits on nodes marked with DontDestoryOnLoadSence.
 */
#include "content/scenes/GameScenes.h"

#include <string>

#include "content/features/Features.h"
#include "content/harbour/HarbourScene.h"
#include "content/hud/HudContent.h"
#include "content/scenes/BootAdPlayer.h"
#include "content/scenes/PrivacyDialog.h"
#include "content/scenes/SaveNoticeDialog.h"
#include "content/scenes/SceneParts.h"
#include "content/windows/WindowContent.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "game/DontDestoryOnLoadSence.h"
#include "game/GameEntry.h"
#include "game/KTGameCtr.h"
#include "game/StartLoading.h"
#include "services/Configs.h"
#include "services/NativeLibrary.h"
#include "services/ads/AdSettings.h"

namespace content {

namespace {

void AddMainCamera(engine::Scene& scene) {
  engine::Node* camera = scene.CreateRoot("Main Camera");
  camera->AddComponent<engine::Camera>()->SetMain(true);
}

void BuildBoot(engine::Scene& scene) {
  // An event system that is already current is kept, so loading "Boot" a second time does not add
  // a rival one.
  if (!engine::ui::EventSystem::Current()) {
    engine::Node* events = scene.CreateRoot("EventSystem");
    events->AddComponent<Orvane::DontDestoryOnLoadSence>();
    events->AddComponent<engine::ui::EventSystem>();
  }
  engine::Node* configs = scene.CreateRoot("Configs");
  configs->AddComponent<Orvane::Configs>();
  configs->AddComponent<BootAdPlayer>();
}

void BuildPrivacy(engine::Scene& scene) {
  scene.CreateRoot("StartLoading")->AddComponent<Orvane::StartLoading>();
}

void BuildMain(engine::Scene& scene) {
  AddMainCamera(scene);
  // The UI root comes first: the start-up shows its progress panel while it wakes.
  BuildUIRoot(scene);
  engine::Node* entry = scene.CreateRoot("GameEntry");
  entry->AddComponent<Orvane::DontDestoryOnLoadSence>();
  entry->AddComponent<Orvane::GameEntry>();
}

void BuildGame(engine::Scene& scene) {
  harbour::BuildHarbour(scene);
  // Does nothing when no message is pending, so each load of this scene can call it.
  SaveNoticeDialog::ShowPending(scene);
}

}  // namespace

void DeclareGameSettings() {
  Orvane::AdSettings::Declare();
  // A host may call this before it reads the settings file and RegisterGameScenes calls it again,
  // so a setting already declared is left alone.
  if (!engine::Settings::IsDeclared(kAutoAcceptPrivacySetting)) {
    engine::Settings::Declare({std::string(kAutoAcceptPrivacySetting), false,
                               "Accept the privacy dialog by itself as soon as it shows.",
                               nullptr});
  }
}

void RegisterGameScenes(engine::Engine& engine) {
  DeclareGameSettings();
  Orvane::KTGameCtr::RegisterClass();
  RegisterFeatures();
  engine::Resources::RegisterPrefab("UI/KTLoading", BuildKTLoading);
  RegisterHudContent();
  RegisterWindowContent();
  harbour::RegisterHarbourPrefabs();
  Orvane::NativeLibrary::SetPrivacyDialog(
      [](std::function<void()> accept, std::function<void()> reject) {
        // Show returns null without an active scene, and then neither callback is run.
        PrivacyDialog::Show(std::move(accept), std::move(reject));
      });
  engine.RegisterScene("Boot", 0, BuildBoot);
  engine.RegisterScene(std::string(Orvane::Configs::kPrivacyScene), 1, BuildPrivacy);
  engine.RegisterScene(std::string(Orvane::Configs::kMainScene), 2, BuildMain);
  engine.RegisterScene(Orvane::KTGameCtr::kScenePrefix, 3, BuildGame);
}

}  // namespace content
