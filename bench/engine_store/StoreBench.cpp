// Costs of the key-value store as the game uses it: one record changed, one flush of a few
// records, and the slowest commits while the log is being checkpointed behind them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/store/SqliteStore.h"

namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchDir {
 public:
  ScratchDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hl-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path File() const { return path_ / "save.db"; }

 private:
  std::filesystem::path path_;
};

// About the size of a dock's saved record.
std::string RecordJson(int id, int level) {
  std::string json =
      R"({"ID":)" + std::to_string(id) + R"(,"Level":)" + std::to_string(level) +
      R"(,"SpeedLevel":3,"PriceLevel":12,"LengthLevel":4,"RebuildCount":1,)" +
      R"("Income":"{0,512,731,64}","Manager":101002,"Decorations":"{1,2,3}",)" +
      R"("LastTime":"2026-12-23 14:07:51","Unlocked":true,"Queue":"{4,8,15,16,23,42}",)" +
      R"("BoostEnd":"2026-12-23 15:07:51","Padding":")";
  json.resize(296, 'x');
  return json + "\"}";
}

std::unique_ptr<engine::SqliteStore> OpenStore(const ScratchDir& dir) {
  auto store = engine::SqliteStore::Open(dir.File());
  if (!store->IsPersistent()) std::abort();
  return store;
}

void BM_SetRecord(benchmark::State& state) {
  ScratchDir dir;
  auto store = OpenStore(dir);
  std::vector<std::string> keys;
  for (int i = 0; i < 64; ++i) keys.push_back("DockData" + std::to_string(102000 + i));
  int n = 0;
  for (auto _ : state) {
    store->Set(keys[static_cast<std::size_t>(n) % keys.size()], RecordJson(n, n));
    ++n;
  }
}
BENCHMARK(BM_SetRecord);

// Commits until the changes are written; a commit that meets the checkpointer starting a new
// log is deferred (and costs next to nothing), so the figure includes those few retries.
void CommitAll(benchmark::State& state, engine::SqliteStore& store) {
  while (!store.Commit())
    if (!store.IsPersistent()) return state.SkipWithError("the store fell back to memory");
}

void BM_Commit(benchmark::State& state) {
  ScratchDir dir;
  auto store = OpenStore(dir);
  const int records = static_cast<int>(state.range(0));
  int round = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < records; ++i)
      store->Set("ParkData" + std::to_string(i), RecordJson(i, round));
    ++round;
    state.ResumeTiming();
    CommitAll(state, *store);
  }
}
BENCHMARK(BM_Commit)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// Flushes of 20 records, one every 2 ms (the game flushes once a second), so that the
// background checkpoints (one every 64 commits) overlap them. Reports the slowest and the
// 99th-percentile commit that wrote, and how many were deferred because the checkpointer held
// the write gate; `pace_ms` of 0 runs them back to back.
void BM_CommitLatencyDuringCheckpoints(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const auto pace = std::chrono::milliseconds(state.range(0));
  ScratchDir dir;
  auto store = OpenStore(dir);
  std::vector<double> micros;
  int deferred = 0;
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i)
      store->Set("ParkData" + std::to_string((round * 20 + i) % 400), RecordJson(i, round));
    ++round;
    const auto start = Clock::now();
    const bool written = store->Commit();
    const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
    if (written) {
      micros.push_back(took);
    } else if (!store->IsPersistent()) {
      return state.SkipWithError("the store fell back to memory");
    } else {
      ++deferred;
    }
    state.PauseTiming();
    std::this_thread::sleep_for(pace);
    state.ResumeTiming();
  }
  std::sort(micros.begin(), micros.end());
  state.counters["max_us"] = micros.back();
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["median_us"] = micros[micros.size() / 2];
  state.counters["deferred"] = deferred;
}
BENCHMARK(BM_CommitLatencyDuringCheckpoints)
    ->ArgName("pace_ms")
    ->Arg(2)
    ->Arg(0)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
