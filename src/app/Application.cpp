#include "app/Application.h"

#include <csignal>
#include <filesystem>

#include "data/Encryption.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/ExitCode.h"
#include "engine/runtime/HeadlessDriver.h"
#include "engine/scene/Scene.h"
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

}  // namespace

int Run(const Options& options) {
  engine::Log::SetLevel(options.logLevel);
  // Every setting must be declared before a settings file can override it.
  Orvane::Encryption::DeclareSettings();
  Orvane::DeclareServiceSettings();
  if (!options.settingsPath.empty() && !engine::Settings::LoadFile(options.settingsPath))
    return static_cast<int>(engine::ExitCode::Usage);
  if (options.seed) engine::Random::Seed(*options.seed);

  InstallStore(options);
  engine::Engine engine;
  engine::StoreCommitter committer(engine);

  engine.RegisterScene("Boot", 0, [](engine::Scene& scene) { scene.CreateRoot("Boot"); });
  engine.LoadScene(0);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&engine](float) {
    if (g_stop) engine.RequestQuit();
  });

  if (!options.headless)
    engine::Log::Info("this build has no window yet: running headless until stopped (Ctrl+C)");
  engine::HeadlessDriver driver(engine, options.dt);
  const auto frames = driver.Run(options.frames, options.seconds);
  engine.NotifyQuit();
  engine::Log::Infof("stopped after {} frames", frames);
  return static_cast<int>(engine::ExitCode::Ok);
}

}  // namespace app
