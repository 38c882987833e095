/*
 * Times the configuration tables in two states: loading them all from emptied caches, and drawing
 * a boat from a table that is already loaded. Both benchmarks first set the resource root, since
 * the table lookups depend on it.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "config/OVGameConfig.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"

namespace {

using Orvane::OVGameConfig;

void UseBuiltResources() {
  // Only an unset variable falls back to the built-in folder; one that is set but empty is still
  // used as the root.
  const char* env = std::getenv("HL_RESOURCES");
  engine::Resources::SetRoot(env ? env : HL_RESOURCE_DIR);
}

// Start-up cost of the tables: every table read, deciphered and mapped once.
void BM_LoadEveryTable(benchmark::State& state) {
  UseBuiltResources();
  for (auto _ : state) {
    // Both caches are emptied in each iteration, since otherwise only the first would pay for
    // loading. The clearing itself is timed too.
    engine::Resources::Clear();
    OVGameConfig::ClearCaches();
    benchmark::DoNotOptimize(OVGameConfig::GetOVPorkLevelConfig());
    for (int dock : OVGameConfig::DefaultDockID) OVGameConfig::GetOVDockLevelConfig(dock);
    OVGameConfig::GetOVBoatConfigs();
    OVGameConfig::GetOVBoatWeightConfig(1);
    for (int park : OVGameConfig::DefaultParkID) {
      OVGameConfig::GetParkConfig(park);
      OVGameConfig::GetOVParkLevelConfig(park);
      OVGameConfig::GetParkSceneIndex(park, 1);
      OVGameConfig::GetOVManagerConfig(park);
      OVGameConfig::GetOVDecorationConfig(park);
    }
    OVGameConfig::GetOVManagerConfig(OVGameConfig::DefaultPortID);
    OVGameConfig::GetOVDecorationConfig(OVGameConfig::DefaultPortID);
    OVGameConfig::GetOVManagerConfig();
    OVGameConfig::GetOVPlayerLevelConfig();
    OVGameConfig::GetRotaryTableConfig();
  }
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMillisecond);

// The draw every dock makes for each boat, on cached tables.
void BM_RandomBoat(benchmark::State& state) {
  UseBuiltResources();
  engine::Random::Seed(7);
  const Orvane::OVBoatConfigs& boats = OVGameConfig::GetOVBoatConfigs();
  int level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(boats.RandomBoat(3, level));
    // Walks the level from 1 to 30 and round again: 29 gives 30, then 30 % 30 + 1 gives 1, so it
    // never becomes 0.
    level = level % 30 + 1;
  }
}
BENCHMARK(BM_RandomBoat);

}  // namespace

BENCHMARK_MAIN();
