// The frame budget of the whole game at full population (FullHarbour.h, then ten minutes of
// play so that every queue, tower, ride and boat is full), on a real save file:
// - BM_FrameLogic: one display frame (1/60 s) of the game's logic: the economy, the scene, the
//   page with its bars, and a window open over it (arg 0: none, 1: the task window, 2: the
//   lucky wheel, 3: the first dock's window with its rows and manager cards), without drawing;
// - BM_ScreenBotFrame: one frame of the screen bot's runs (0.1 s of play) with the bot looking
//   at the screen after it, the cost that sets how much faster than real time it plays there;
// - BM_SavePerFrame: what saving costs each display frame, measured inside the store (every
//   write, the texts the records make when they are written out, the once-a-second commit):
//   the average and the largest single frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "FullHarbour.h"
#include "autoplay/ui/ScreenBot.h"
#include "autoplay/ui/ScreenFinger.h"
#include "autoplay/ui/ScreenPlaces.h"
#include "autoplay/ui/ScreenReader.h"
#include "content/scenes/GameScenes.h"
#include "content/showcase/scene/UiAtlas.h"
#include "data/Encryption.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Settings.h"
#include "engine/input/PointerQueue.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/store/SqliteStore.h"
#include "engine/store/Storage.h"
#include "engine/store/StoreCommitter.h"
#include "services/ServiceSettings.h"

namespace {

using Clock = std::chrono::steady_clock;

// The save file with a stopwatch: every call the game makes into the store is timed, and the
// time is added to the current frame's account.
class TimedStore : public engine::KeyValueStore {
 public:
  explicit TimedStore(std::unique_ptr<engine::KeyValueStore> inner) : inner_(std::move(inner)) {}

  bool Has(std::string_view key) const override {
    Timer t(*this);
    return LaterValue(key).has_value() || inner_->Has(key);
  }
  std::optional<std::string> Get(std::string_view key) const override {
    Timer t(*this);
    if (auto later = LaterValue(key)) return later;
    return inner_->Get(key);
  }
  void Set(std::string_view key, std::string value) override {
    Timer t(*this);
    DropLater(key);
    inner_->Set(key, std::move(value));
  }
  void Delete(std::string_view key) override {
    Timer t(*this);
    DropLater(key);
    inner_->Delete(key);
  }
  void DeleteAll() override {
    Timer t(*this);
    DropAllLater();
    inner_->DeleteAll();
  }
  std::vector<std::string> Keys() const override {
    Timer t(*this);
    std::vector<std::string> keys = inner_->Keys();
    AddLaterKeys(keys);
    return keys;
  }
  bool Commit() override {
    Timer t(*this);
    ++commits_;
    // The texts of the records written later are made here; then the transaction.
    {
      const Clock::time_point start = Clock::now();
      WriteLater();
      texts_ = std::max(texts_, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return inner_->Commit();
  }
  std::size_t PendingCount() const override { return inner_->PendingCount() + LaterCount(); }

  // The time spent in the store since the last call, in seconds.
  double TakeFrame() {
    const double seconds = frame_;
    frame_ = 0;
    return seconds;
  }
  int TakeCommits() {
    const int n = commits_;
    commits_ = 0;
    return n;
  }
  // The longest a commit took to make the texts of the records written later, in seconds.
  double TakeLongestTexts() {
    const double seconds = texts_;
    texts_ = 0;
    return seconds;
  }

 private:
  // Nested calls (a commit writing its later values) count once.
  struct Timer {
    explicit Timer(const TimedStore& s) : store(s), outer(s.depth_++ == 0), start(Clock::now()) {}
    ~Timer() {
      --store.depth_;
      if (outer) store.frame_ += std::chrono::duration<double>(Clock::now() - start).count();
    }
    const TimedStore& store;
    bool outer;
    Clock::time_point start;
  };

  std::unique_ptr<engine::KeyValueStore> inner_;
  mutable double frame_ = 0;
  mutable int depth_ = 0;
  int commits_ = 0;
  double texts_ = 0;
};

struct FullGame {
  FullGame() {
    engine::Log::SetLevel(engine::LogLevel::Error);
    engine::Resources::SetRoot(HL_BENCH_RESOURCES);
    Orvane::Encryption::DeclareSettings();
    Orvane::DeclareServiceSettings();
    content::DeclareGameSettings();
    engine::Settings::Set("channel", engine::Json::parse(R"({"Channel":{"showPrivacy":false}})"));
    engine::input::Screen::SetSize(540, 960);
    dir = std::filesystem::temp_directory_path() /
          ("hl-frame-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    auto timed = std::make_unique<TimedStore>(engine::SqliteStore::Open(dir / "save.db"));
    store = timed.get();
    engine::Storage::Install(std::move(timed));
    engine::Random::Seed(20260101);
    content::RegisterUiAtlas();
    bench_scene::PrepareFullHarbour();
    content::RegisterGameScenes(engine);
    engine.LoadScene("Boot");
    committer = std::make_unique<engine::StoreCommitter>(engine);
    // Ten minutes of play fill the docks' queues, the parks' queues, towers and rides.
    for (int i = 0; i < 6000; ++i) engine.RunFrame(0.1f);
    store->TakeFrame();
  }
  ~FullGame() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  // Opens a window the way a player does, by tapping its button on the page (arg 1: the tasks,
  // 2: the lucky wheel, 3: the first dock's window by its icon over the scene, swiping to the
  // port first); 0 closes whatever is open.
  void Show(int window) {
    Orvane::ScreenReader screen(engine);
    for (const std::string& open : screen.OpenWindows()) {
      if (engine::Node* close = Orvane::ScreenReader::CloseButtonIn(*screen.Window(open)))
        Tap(screen.TapPoint(close));
    }
    if (window == 1) Tap(screen.TapPoint(screen.Page("BaseUI/Top/TopBar/Right/Task")));
    if (window == 2) Tap(screen.TapPoint(screen.Page("BaseUI/Top/TopBar/Right/RotaryTable")));
    if (window == 3) {
      const char* icon = "Popup/SceneUpIcon/Dock1/UpIcon/Icon/Button";
      for (int swipe = 0; swipe < 6 && !screen.TapPoint(screen.Page(icon)); ++swipe) {
        Orvane::ScreenFinger finger;
        Orvane::ScreenPlaces::SwipeBack(finger);
        while (finger.Busy()) {
          finger.Step();
          engine.RunFrame(1.0f / 60.0f);
        }
        for (int i = 0; i < 240; ++i) engine.RunFrame(1.0f / 60.0f);
      }
      Tap(screen.TapPoint(screen.Page(icon)));
    }
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 60.0f);
  }
  void Tap(std::optional<engine::Vector2> at) {
    if (!at) return;
    engine::input::PointerQueue::PointerDown(0, *at);
    engine.RunFrame(1.0f / 60.0f);
    engine::input::PointerQueue::PointerUp(0, *at);
    engine.RunFrame(1.0f / 60.0f);
  }

  std::filesystem::path dir;
  engine::Engine engine;
  TimedStore* store = nullptr;
  std::unique_ptr<engine::StoreCommitter> committer;
};

FullGame& Game() {
  static FullGame game;
  return game;
}

void BM_FrameLogic(benchmark::State& state) {
  FullGame& g = Game();
  g.Show(static_cast<int>(state.range(0)));
  const std::vector<std::string> open = Orvane::ScreenReader(g.engine).OpenWindows();
  for (auto _ : state) g.engine.RunFrame(1.0f / 60.0f);
  state.SetLabel(open.empty() ? "no window" : open.back());
  g.Show(0);
}
BENCHMARK(BM_FrameLogic)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ScreenBotFrame(benchmark::State& state) {
  FullGame& g = Game();
  // As in the bot's runs: a render system that draws nothing.
  engine::RenderSystem render(g.engine, nullptr);
  render.SetDrawing(false);
  Orvane::ScreenBot bot(g.engine, false);
  double now = 0;
  for (auto _ : state) {
    g.engine.RunFrame(0.1f);
    now += 0.1;
    bot.Frame(now);
  }
  state.counters["x_real_time"] = benchmark::Counter(0.1 * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}
// A fixed number of frames, so that rounds (and builds) play the same stretch of the game.
BENCHMARK(BM_ScreenBotFrame)->Unit(benchmark::kMillisecond)->Iterations(3000);

void BM_SavePerFrame(benchmark::State& state) {
  FullGame& g = Game();
  g.store->TakeFrame();
  g.store->TakeCommits();
  g.store->TakeLongestTexts();
  double total = 0;
  double largest = 0;
  double largestWithoutCommit = 0;
  long long frames = 0;
  for (auto _ : state) {
    g.engine.RunFrame(1.0f / 60.0f);
    const double spent = g.store->TakeFrame();
    total += spent;
    largest = std::max(largest, spent);
    if (g.store->TakeCommits() == 0) largestWithoutCommit = std::max(largestWithoutCommit, spent);
    ++frames;
  }
  state.counters["save_us_per_frame"] = frames > 0 ? total / static_cast<double>(frames) * 1e6 : 0;
  state.counters["save_us_largest_frame"] = largest * 1e6;
  // Frames without a commit: the records' writes alone.
  state.counters["save_us_largest_frame_no_commit"] = largestWithoutCommit * 1e6;
  state.counters["texts_us_longest_commit"] = g.store->TakeLongestTexts() * 1e6;
}
BENCHMARK(BM_SavePerFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
