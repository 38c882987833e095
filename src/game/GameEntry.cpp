/*
 * Brings the game up in two phases and then keeps its clocks. Awake prepares the base services and
 * starts Loading, a coroutine that works through its stages a frame or more apart and waits at the
 * permission stage until PermissionSuccess sets isPerReady. The frame methods do not look at the
 * loading state, so timers and global events already run behind the progress panel. The pause,
 * focus and quit handlers save data and report the session, sharing m_onlineTimer and reported so
 * that one stay in the foreground is reported at most once.
 */
#include "game/GameEntry.h"

#include <memory>
#include <string>

#include "core/ControllerManager.h"
#include "core/EventCenter.h"
#include "core/InputCenter.h"
#include "core/NativeControllerActivator.h"
#include "core/UIRoot.h"
#include "core/ui/UIManager.h"
#include "data/GameData.h"
#include "data/PlayerprefsDataService.h"
#include "data/SettingData.h"
#include "data/UserData.h"
#include "data/Utils.h"
#include "economy/GlobalEvent.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/AppLoading.h"
#include "game/DeviceTier.h"
#include "services/ConfigModel.h"
#include "services/LanguageAdapter.h"
#include "services/Localization.h"
#include "services/Notification.h"
#include "services/RemoteConfig.h"
#include "services/SystemUtils.h"
#include "services/UMManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdUtils.h"

namespace Orvane {

namespace {

constexpr const char* kAssembly = "Assembly-CSharp";
constexpr const char* kControllers[] = {"SettingCtr", "NewHandCtr", "KTGameCtr", "TaskCtr",
                                        "SignInCtr"};

}  // namespace

void GameEntry::Awake() {
  engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  DeviceTier::Apply();
  InputCenter::canvasCamera = engine::Camera::Main();
  if (engine::Node* root = UIRoot::FindUIRoot()) {
    InputCenter::mainCanvas = engine::ui::RectTransform::Of(*root);
  }
  Notification::RegisterForNotifications();
  Notification::CleanNotification();
  // The configuration comes before the permission stage, because PermissionSuccess reads the ad
  // channel from it.
  ConfigModel::Init();
  AdManager::Instance().Init();
  Localization::Instance().SetLanguage(LanguageAdapter::GetLanguage());
  // A new settings record records the language in use.
  Common::SettingData::DefaultLanguage = [] { return LanguageAdapter::GetLanguage(); };
  AppLoading::Show("开始加载游戏相关", 0.0f);
  StartCoroutine(Loading());
}

// Each wait for the end of the frame lets the panel show the text just set before the next piece
// of work begins. m_state holds the stage last reached.
engine::Routine GameEntry::Loading() {
  m_state = 0;
  AppLoading::Show("加载后台配置", 0.1f);
  co_await engine::EndOfFrame();
  m_state = 1;
  // Started but not awaited: loading goes on whether or not the remote configuration has arrived.
  StartCoroutine(RemoteConfig::Run());
  AppLoading::Show("权限请求", 0.35f);
  co_await engine::EndOfFrame();
  m_state = 2;
  SystemUtils::Instance().CheckPermission([this] { PermissionSuccess(); },
                                          [this] { PermissionFail(); });
  // The flag is tested before waiting, so an answer given during the call above skips the loop. A
  // refusal does not end it: PermissionFail just broadcasts, and the loop goes on until
  // PermissionSuccess runs.
  while (!isPerReady) {
    co_await engine::EndOfFrame();
    m_state = 3;
  }
  AppLoading::Show("初始化游戏", 0.5f);
  co_await engine::EndOfFrame();
  m_state = 4;
  ControllerInit();
  AppLoading::Show("进入场景", 0.8f);
  co_await engine::EndOfFrame();
  m_state = 5;
  AppLoading::Hide();
  // ControllerInit must have run by now, since the game controller looks up "NewHandCtr" while it
  // builds the game.
  ControllerManager::Instance().ShowController("KTGameCtr");
  m_state = 6;
}

void GameEntry::PermissionSuccess() {
  isPerReady = true;
  // Second initialisation of the ads after the plain one in Awake, now with the configured
  // channel.
  AdManager::Instance().Init(ConfigModel::BMSConfig().AdChannel);
  UMManager::Instance().InitUmManager();
}

void GameEntry::PermissionFail() { EventCenter::Broadcast(EGameEvent::Android_PremissionError); }

// The order matters: the manager is initialised first, then learns the two namespaces it may
// create controllers from, and then is asked for controllers by name.
void GameEntry::ControllerInit() {
  UIManager::Instance().Init();
  ControllerManager& controllers = ControllerManager::Instance();
  controllers.Init();
  controllers.RegisterModuleActivator(
      std::make_shared<NativeControllerActivator>("Orvane", kAssembly));
  controllers.RegisterModuleActivator(
      std::make_shared<NativeControllerActivator>("Common", kAssembly));
  // The side features come in their own time; one that is not there yet is no error.
  for (const char* name : kControllers) {
    controllers.CreateController(name, {}, ControllerManager::Absence::Warning);
  }
}

void GameEntry::Update() {
  const float dt = engine::Time::DeltaTime();
  AdManager::Instance().AdUpDate(dt);
  timer += dt;
  if (timer > kLogoutStampSeconds) {
    // Resets to zero and drops the overshoot, as the stamp needs no exact rhythm.
    timer = 0.0f;
    StampLogout();
  }
  PlayerprefsDataService::Update(dt);
  GlobalEvent::OnUpdate.Invoke(dt);
  tickTimer += dt;
  if (tickTimer >= 1.0f) {
    // Keeps the remainder so that the ticks do not drift: 1.02 s leaves 0.02 s. One frame gives at
    // most one tick; after a 2.5 s frame the remaining 1.5 s gives the next tick a frame later.
    tickTimer -= 1.0f;
    GlobalEvent::OnTick.Invoke();
  }
}

void GameEntry::FixedUpdate() {
  const float step = engine::Time::FixedDeltaTime();
  m_onlineTimer += step;
  GlobalEvent::OnFixedUpdate.Invoke(step);
}

void GameEntry::OnApplicationPause(bool paused) {
  AdUtils::OnApplicationPause(paused);
  if (paused) {
    // Deferred records are written before the store commits on the way out.
    PlayerprefsDataService::UpdateDataList();
    UMManager::Instance().AppPause();
    ReportOnlineTime();
  } else {
    UMManager::Instance().APPStart();
    // Coming back opens a new session: the time counts from zero and may be reported again.
    reported = false;
    m_onlineTimer = 0.0f;
  }
}

void GameEntry::OnApplicationFocus(bool focused) {
  if (focused) {
    reported = false;
    m_onlineTimer = 0.0f;
  } else {
    // Losing focus and pausing can follow each other; the reported flag keeps the second from
    // sending the same session twice.
    ReportOnlineTime();
  }
}

void GameEntry::OnApplicationQuit() {
  UMManager::Instance().AppPause();
  // The stamp precedes the flush so that what it changes is there when deferred records are
  // written.
  StampLogout();
  PlayerprefsDataService::UpdateDataList();
}

void GameEntry::ReportOnlineTime() {
  // The limit is strict, so exactly 30 s is not reported. The cast below cuts the fraction: 45.9 s
  // is sent as "45".
  if (m_onlineTimer <= kOnlineReportSeconds || reported) return;
  const std::string seconds = std::to_string(static_cast<int>(m_onlineTimer));
  engine::Log::Info("online time reported: " + seconds + " s");
  UMManager& um = UMManager::Instance();
  um.ReportTamselEvent(TamselEvent::online_time, seconds);
  um.ReportTamselEvent(TamselEvent::user_action, "");
  um.ReportTamselEvent(TamselEvent::process, "");
  reported = true;
}

// Repeated every few seconds from Update, so the logout time stays close to the truth even if no
// quit call comes.
void GameEntry::StampLogout() {
  GameData::Instance().MainUserData().Logout(Utils::GetSystemTime());
}

}  // namespace Orvane
