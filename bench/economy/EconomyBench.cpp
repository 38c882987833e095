/*
 * Measures the economy simulation as single frames of a prepared busy world, as a whole ten-hour
 * bot run, and as single frames of a world restarted from the records of such a run. The installed
 * store and GameData are shared by the whole process. The frame benchmarks therefore install a
 * store, reset GameData and only then build the world, and they take these down in the opposite
 * order.
 */
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "autoplay/EconomyAutoplay.h"
#include "autoplay/EconomyWorld.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"

namespace {

using Orvane::OVGameConfig;

// The shipped tables with all four parks and three docks open, upgraded enough to keep every
// queue busy, after ten minutes of play to fill the chain with visitors.
struct BusyEconomy {
  std::unique_ptr<engine::KeyValueStore> previous;
  std::unique_ptr<Orvane::EconomyWorld> world;

  BusyEconomy() {
    engine::Random::Seed(5);
    previous = engine::Storage::Install(std::make_unique<engine::MemoryStore>());
    Orvane::GameData::Reset();
    {
      // Lives only in this inner block: it writes the records and is gone before the world is
      // built.
      Orvane::EconomyData data;
      Orvane::OVManagerData& chain = data.FactoryManagerData();
      chain.ParkCounter = 4;
      chain.SaveData();
      Orvane::OVPortData& port = data.PortManagerData();
      port.PortCounter = 3;
      port.DockLevel = 20;
      port.BoatSpeedLevel = 10;
      port.BoatSizeLevel = 5;
      port.docksLevel = "{102001,8};102002,8};102003,8};";
      port.SaveData();
      for (int id : OVGameConfig::DefaultDockID) {
        Orvane::OVDockData& dock = data.GetDockData(id);
        dock.BoothSpeedLevel = 10;
        dock.RebuildTimes = 10;
        dock.SaveData();
      }
    }
    // The second reset makes the world start from the records just saved, not from data still held
    // in memory.
    Orvane::GameData::Reset();
    world = std::make_unique<Orvane::EconomyWorld>(0);
    // 6000 frames of 0.1 s are 600 s, the ten minutes of play.
    for (int i = 0; i < 6000; ++i) world->Frame(0.1f, 1.0f);
  }
  ~BusyEconomy() {
    // Released by hand, because the members are destroyed only after this body, when the previous
    // store would already be back under a living world.
    world.reset();
    Orvane::GameData::Reset();
    engine::Storage::Install(std::move(previous));
  }
};

void BM_EconomyTick(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::Resources::SetRoot(HL_BENCH_RESOURCES);
  // Built after the resource root is set, since it needs the tables, and before the loop, so its
  // ten minutes of play are not timed.
  BusyEconomy economy;
  for (auto _ : state) economy.world->Frame(0.1f, 1.0f);
  state.counters["ticks_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["visitors"] = static_cast<double>(economy.world->InSystem());
}
BENCHMARK(BM_EconomyTick)->Unit(benchmark::kMicrosecond);

void BM_AutoplayTenHours(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::Resources::SetRoot(HL_BENCH_RESOURCES);
  Orvane::AutoplayOptions options;
  options.seconds = 10 * 3600;
  options.seed = 1;
  double ratio = 0;
  for (auto _ : state) {
    const Orvane::AutoplayReport report = Orvane::RunAutoplay(options);
    // Game seconds played per real second: 36000 game seconds done in 2 s give 18000. Only the
    // last iteration's value is kept, which is enough with the single iteration registered below.
    ratio = report.gameSeconds / report.wallSeconds;
  }
  state.counters["game_to_wall"] = ratio;
}
BENCHMARK(BM_AutoplayTenHours)->Unit(benchmark::kSecond)->Iterations(1);

// The records that ten hours of the bot's play leave (all parks and docks open, late levels),
// made once per process.
const std::map<std::string, std::string, std::less<>>& LateGameRecords() {
  // The static's initialiser runs on the first call only, so the ten-hour run is not repeated when
  // the library calls the benchmark function again.
  static const auto records = [] {
    auto store = std::make_unique<engine::MemoryStore>();
    // Ownership moves to Storage in the next line, so this reference is what still reaches the
    // store. It is valid until the previous store is put back, and the records are copied out
    // before that.
    engine::MemoryStore& late = *store;
    auto previous = engine::Storage::Install(std::move(store));
    Orvane::GameData::Reset();
    Orvane::AutoplayOptions options;
    options.seconds = 10 * 3600;
    options.seed = 1;
    // Makes the run write to the store installed above, where its records are read afterwards.
    options.useInstalledStore = true;
    Orvane::RunAutoplay(options);
    Orvane::GameData::Reset();
    late.Commit();
    std::map<std::string, std::string, std::less<>> all;
    for (const std::string& key : late.Keys()) all[key] = *late.Get(key);
    engine::Storage::Install(std::move(previous));
    return all;
  }();
  return records;
}

// The economy restarted from those records and run ten minutes to fill the chain; then frames
// without the bot.
void BM_EconomyFullPopulation(benchmark::State& state) {
  engine::Log::SetLevel(engine::LogLevel::Warning);
  engine::Resources::SetRoot(HL_BENCH_RESOURCES);
  // Fetched before this benchmark installs its own store, because the first call swaps stores and
  // resets GameData itself.
  const auto& records = LateGameRecords();
  auto previous = engine::Storage::Install(std::make_unique<engine::MemoryStore>(records));
  Orvane::GameData::Reset();
  engine::Random::Seed(5);
  auto world = std::make_unique<Orvane::EconomyWorld>(0);
  for (int i = 0; i < 6000; ++i) world->Frame(0.1f, 1.0f);
  for (auto _ : state) world->Frame(0.1f, 1.0f);
  // Each frame is 0.1 s of game time, so 20000 frames in one second are reported as 2000.
  state.counters["game_to_wall"] = benchmark::Counter(static_cast<double>(state.iterations()) * 0.1,
                                                      benchmark::Counter::kIsRate);
  state.counters["visitors"] = static_cast<double>(world->InSystem());
  world.reset();
  Orvane::GameData::Reset();
  engine::Storage::Install(std::move(previous));
}
BENCHMARK(BM_EconomyFullPopulation)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
