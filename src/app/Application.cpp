#include "app/Application.h"

#include <csignal>
#include <filesystem>

#include "app/SaveTools.h"
#include "autoplay/EconomyAutoplay.h"
#include "autoplay/ui/ScreenAutoplay.h"
#include "config/OVGameConfig.h"
#include "config/TableCheck.h"
#include "content/scenes/GameScenes.h"
#include "content/scenes/SaveNoticeDialog.h"
#include "content/showcase/scene/Showcase.h"
#include "content/showcase/scene/UiAtlas.h"
#include "data/Encryption.h"
#include "data/GameData.h"
#include "economy/EconomyRecords.h"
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
#include "engine/store/MemoryStore.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/Storage.h"
#include "engine/store/StoreCommitter.h"
#include "services/ConfigModel.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdSettings.h"

namespace app {

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

std::filesystem::path SavePath(const Options& options) {
  return options.savePath.empty() ? DefaultSavePath() : options.savePath;
}

// Tells the player, in the game's first scene, about a save that needed mending.
void PendNotice(const engine::StoreNotice& notice) {
  using Kind = engine::StoreNotice::Kind;
  if (notice.kind == Kind::ReadOnly) {
    content::SaveNoticeDialog::SetPending("SaveNotice.ReadOnly");
  } else if (notice.kind == Kind::Recovered && notice.damagedCopy.empty()) {
    content::SaveNoticeDialog::SetPending("SaveNotice.Damaged",
                                          {std::to_string(notice.recoveredRecords)});
  } else if (notice.kind == Kind::Recovered) {
    content::SaveNoticeDialog::SetPending(
        "SaveNotice.DamagedKept",
        {notice.damagedCopy.filename().string(), std::to_string(notice.recoveredRecords)});
  }
}

// Opens the save file as the process's store: false (the store has said why in one line) when
// the path cannot be used at all. A save that opened is backed up.
bool InstallStore(const std::filesystem::path& path) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  auto store = engine::SqliteStore::Open(path);
  if (!store->IsUsable()) return false;
  PendNotice(store->Notice());
  if (!store->Keys().empty()) store->TakeBackup();
  engine::Storage::Install(std::move(store));
  return true;
}

// Reads and checks every balancing table before the first frame; one line per broken table.
bool TablesReadable() {
  std::vector<Orvane::TableCheck::Load> loads = Orvane::OVGameConfig::TableLoads();
  loads.emplace_back([] { Orvane::ConfigModel::Init(); });
  return Orvane::TableCheck::Run(loads) == 0;
}

int RunSaveTool(const Options& options) {
  const std::filesystem::path save = SavePath(options);
  if (options.listBackups) return ListBackups(save);
  if (options.restoreBackup) return RestoreBackup(save, *options.restoreBackup);
  if (!options.exportPath.empty()) return ExportSave(save, options.exportPath);
  return ImportSave(save, options.importPath);
}

// At debug level, every park tick (0.1 s of play): the park ticks played and whether all of it
// is committed, which the kill drill compares with the file after each kill.
void LogProgress(float seconds, float& sinceLast) {
  sinceLast += seconds;
  if (sinceLast < 0.1f || !engine::Log::Enabled(engine::LogLevel::Debug)) return;
  sinceLast = 0.0f;
  if (auto* parks = Orvane::GameData::Instance().Find<Orvane::OVManagerData>(0)) {
    engine::Log::Debugf("progress: {} park ticks{}", parks->TickTime,
                        engine::Storage::Current().PendingCount() == 0 ? ", committed" : "");
  }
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
    driver.SetPaced(options.paced);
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
  autoplay.videoSeconds = engine::Settings::GetNumber(Orvane::AdSettings::kVideoSeconds);
  autoplay.reportPath = options.reportPath;
  autoplay.seed = options.seed.value_or(1);
  if (!options.savePath.empty()) {
    if (!InstallStore(options.savePath)) return static_cast<int>(engine::ExitCode::Io);
    autoplay.useInstalledStore = true;
  }
  engine::Engine engine;
  const int code = Orvane::RunEconomyAutoplay(autoplay);
  if (autoplay.useInstalledStore) engine::Storage::Current().Commit();
  return code;
}

// The whole game played through its screen by the screen bot, headless, on a fresh memory store
// unless a save file is named.
int RunScreenAutoplay(const Options& options) {
  if (!options.savePath.empty()) {
    if (!InstallStore(options.savePath)) return static_cast<int>(engine::ExitCode::Io);
  } else {
    engine::Storage::Install(std::make_unique<engine::MemoryStore>());
  }
  engine::input::Screen::SetSize(540, 960);
  engine::Engine engine;
  engine::StoreCommitter committer(engine);
  engine::RenderSystem render(engine, nullptr);
  // Nothing is shown: frames are built only for the pictures.
  render.SetDrawing(false);
  engine::platform::InstallSoundDevice(true);
  RegisterScenes(engine, options);

  Orvane::ScreenAutoplayOptions autoplay;
  autoplay.seconds = options.seconds.value_or(3600.0);
  autoplay.withAds = options.autoplay == "ui-ads";
  autoplay.reportPath = options.reportPath;
  autoplay.seed = options.seed.value_or(1);
  autoplay.galleryDir = options.galleryDir;
  autoplay.galleryMinutes = options.galleryMinutes;
  autoplay.fixedCalendar = options.savePath.empty();
  autoplay.takePicture = [](const std::string& path) {
    return engine::platform::RenderOffscreen(path);
  };
  int code = Orvane::RunScreenAutoplayToFile(engine, autoplay);
  if (!options.screenshotPath.empty()) {
    if (engine::platform::RenderOffscreen(options.screenshotPath)) {
      engine::Log::Info("wrote " + options.screenshotPath);
    } else if (code == 0) {
      code = static_cast<int>(engine::ExitCode::Io);
    }
  }
  engine.NotifyQuit();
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

  if (options.SaveTool()) return RunSaveTool(options);
  // A broken table ends the run here, before anything is played.
  if (!options.showcase && !TablesReadable())
    return static_cast<int>(engine::ExitCode::Configuration);
  if (options.ScreenAutoplay()) return RunScreenAutoplay(options);
  if (!options.autoplay.empty()) return RunAutoplay(options);

  // Test and showcase runs never touch the player's real save unless told to.
  if ((options.headless || options.showcase) && options.savePath.empty()) {
    engine::Log::Info("no --save given: this run keeps its game in memory");
  } else if (!InstallStore(SavePath(options))) {
    return static_cast<int>(engine::ExitCode::Io);
  }
  engine::Engine engine;
  engine::StoreCommitter committer(engine);
  engine::RenderSystem render(engine, nullptr);
  engine::platform::InstallSoundDevice(options.headless);

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
  float sinceProgress = 0.0f;
  const engine::Connection stopOnSignal =
      engine.AddFrameHook(engine::FramePhase::EndOfFrame, [&engine, &sinceProgress](float seconds) {
        LogProgress(seconds, sinceProgress);
        if (g_stop) engine.RequestQuit();
      });

  RegisterScenes(engine, options);
  const int code = RunFrames(engine, render, options);
  engine.NotifyQuit();
  return code;
}

}  // namespace app
