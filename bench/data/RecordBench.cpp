/*
 * Times saving and loading one record through PlayerprefsDataService. Each benchmark installs a
 * memory store for its run and puts the previous one back at the end. The write side changes the
 * record, marks it with AutoSave and flushes it with UpdateDataList; the read side saves once and
 * then loads by key.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/BaseData.h"
#include "data/PlayerprefsDataService.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/Storage.h"

namespace {

// The shape of a dock's level record.
class DockLevels : public Orvane::Record<DockLevels> {
 public:
  int DockID = 102001;
  int Level = 1;
  int BoothLevel = 1;
  int PriceLevel = 1;
  std::string Income = "[{tK,2},{0,500}]";
  std::vector<int> Managers{1, 2, 3};
  HL_RECORD(DockLevels, HL_KEY(DockID), HL_MEMBER(Level), HL_MEMBER(BoothLevel),
            HL_MEMBER(PriceLevel), HL_MEMBER(Income), HL_MEMBER(Managers))
};

// One deferred change followed by the flush that writes it.
void BM_RecordAutoSaveAndFlush(benchmark::State& state) {
  auto previous = engine::Storage::Install(std::make_unique<engine::MemoryStore>());
  DockLevels record;
  for (auto _ : state) {
    record.Level += 1;
    record.AutoSave();
    Orvane::PlayerprefsDataService::UpdateDataList();
  }
  engine::Storage::Install(std::move(previous));
}

void BM_RecordRead(benchmark::State& state) {
  auto previous = engine::Storage::Install(std::make_unique<engine::MemoryStore>());
  DockLevels record;
  // Saved before the loop so that there is something to find. The key read below joins the
  // record's name and its DockID, "DockLevels" and 102001.
  record.SaveData();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        Orvane::PlayerprefsDataService::GetData<DockLevels>("DockLevels102001"));
  }
  engine::Storage::Install(std::move(previous));
}

}  // namespace

BENCHMARK(BM_RecordAutoSaveAndFlush);
BENCHMARK(BM_RecordRead);
BENCHMARK_MAIN();
