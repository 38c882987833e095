#include "app/Application.h"

#include <csignal>
#include <filesystem>

#include "autoplay/EconomyAutoplay.h"
#include "content/scenes/GameScenes.h"
#include "content/showcase/scene/Showcase.h"
#include "content/showcase/scene/UiAtlas.h"
#include "data/Encryption.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/Screen.h"
#include "engine/platform/Offscreen.h"
#include "engine/platform/SdlMixer.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ExitCode.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/Storage.h"
#include "engine/store/StoreCommitter.h"
#include "services/ServiceSettings.h"

namespace app {

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

void InstallStore(const Options& options) {
  const std::string path = options.savePath.empty() ? DefaultSavePath() : options.savePath;
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  engine::Storage::Install(engine::SqliteStore::Open(path));
}

void RegisterScenes(engine::Engine& engine, const Options& options) {
  content::RegisterUiAtlas();  // before the window opens: it takes its icon from the atlas
  if (options.showcase) {
    content::RegisterShowcase(engine);
    engine.LoadScene(content::kShowcaseScene);
    return;
  }
  content::RegisterGameScenes(engine);
  engine.LoadScene("Boot");
}

// Runs the frames in a window, or headless; writes the screenshot when one was asked for.
int RunFrames(engine::Engine& engine, engine::RenderSystem& render, const Options& options) {
  bool pictureOk = true;
  if (options.headless) {
    engine::input::Screen::SetSize(540, 960);
    engine::HeadlessDriver driver(engine, options.dt);
    const auto frames = driver.Run(options.frames, options.seconds);
    engine::Log::Infof("stopped after {} frames", frames);
    if (!options.screenshotPath.empty())
      pictureOk = engine::platform::RenderOffscreen(options.screenshotPath);
  } else {
    engine::platform::WindowOptions windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.multisamples =
        static_cast<int>(engine::Settings::GetNumber(engine::platform::kMultisamplesSetting));
    windowOptions.iconSprite = content::kAppIconSprite;
    auto window = engine::platform::WindowDriver::Create(engine, render, windowOptions);
    if (!window) return static_cast<int>(engine::ExitCode::Failure);  // the reason is logged
    const auto frames = window->Run(options.frames, options.seconds);
    engine::Log::Infof("stopped after {} frames", frames);
    if (!options.screenshotPath.empty()) pictureOk = window->Screenshot(options.screenshotPath);
  }
  if (!pictureOk) return static_cast<int>(engine::ExitCode::Io);
  if (!options.screenshotPath.empty()) engine::Log::Info("wrote " + options.screenshotPath);
  return static_cast<int>(engine::ExitCode::Ok);
}

// The economy alone, without scene or window, as fast as the machine allows. It plays on a
// fresh memory store unless a save file is named.
int RunAutoplay(const Options& options) {
  Orvane::AutoplayOptions autoplay;
  autoplay.seconds = options.seconds.value_or(3600.0);
  autoplay.withAds = options.autoplay == "economy-ads";
  autoplay.reportPath = options.reportPath;
  autoplay.seed = options.seed.value_or(1);
  if (!options.savePath.empty()) {
    InstallStore(options);
    autoplay.useInstalledStore = true;
  }
  engine::Engine engine;
  const int code = Orvane::RunEconomyAutoplay(autoplay);
  if (autoplay.useInstalledStore) engine::Storage::Current().Commit();
  return code;
}

}  // namespace

int Run(const Options& options) {
  engine::Log::SetLevel(options.logLevel);
  // Every setting must be declared before a settings file can override it.
  Orvane::Encryption::DeclareSettings();
  engine::platform::DeclareWindowSettings();
  Orvane::DeclareServiceSettings();
  content::DeclareGameSettings();
  if (!options.settingsPath.empty() && !engine::Settings::LoadFile(options.settingsPath))
    return static_cast<int>(engine::ExitCode::Usage);
  if (options.seed) engine::Random::Seed(*options.seed);

  if (!options.autoplay.empty()) return RunAutoplay(options);

  InstallStore(options);
  engine::Engine engine;
  engine::StoreCommitter committer(engine);
  engine::RenderSystem render(engine, nullptr);
  engine::platform::InstallSoundDevice(options.headless);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  const engine::Connection stopOnSignal =
      engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&engine](float) {
        if (g_stop) engine.RequestQuit();
      });

  RegisterScenes(engine, options);
  const int code = RunFrames(engine, render, options);
  engine.NotifyQuit();
  return code;
}

}  // namespace app
