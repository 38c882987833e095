/*
 * Implements the record store over the engine's key-value storage: a record is turned into JSON
 * text and set under the key it builds for itself. Deferred records wait in one process-wide queue
 * of raw pointers, which the frame clock empties. A queued record must therefore stay alive until
 * it is flushed or passed to Forget.
 */
#include "data/PlayerprefsDataService.h"

#include <algorithm>

namespace Orvane {

std::vector<BaseData*>& PlayerprefsDataService::Datas() {
  static std::vector<BaseData*> queue;
  return queue;
}

float& PlayerprefsDataService::Timer() {
  static float timer = 0.0f;
  return timer;
}

bool PlayerprefsDataService::IsDataExit(std::string_view key) {
  return engine::Storage::Current().Has(key);
}

void PlayerprefsDataService::UpdateData(const BaseData& record) {
  std::optional<std::string> key = record.TableKey();
  if (!key) {
    engine::Log::Errorf("{} has no primary key; the record is not saved", record.ClassName());
    return;
  }
  engine::Storage::Current().Set(*key, engine::DumpJson(record.ToJson()));
}

void PlayerprefsDataService::RemoveData(const BaseData& record) {
  if (std::optional<std::string> key = record.TableKey()) DeleteData(*key);
}

void PlayerprefsDataService::DeleteData(std::string_view key) {
  engine::Storage::Current().Delete(key);
}

void PlayerprefsDataService::AutoUpdateData(BaseData& record) {
  if (record.IsModify()) return;
  Datas().push_back(&record);
}

void PlayerprefsDataService::Update(float delay) {
  float& timer = Timer();
  timer += delay;
  if (timer > 1.0f) {
    // Only one second is taken off per call: a delay of 2.5 flushes once, leaves 1.5, and the next
    // call flushes again.
    timer -= 1.0f;
    UpdateDataList();
  }
}

void PlayerprefsDataService::UpdateDataList() {
  auto& queue = Datas();
  while (!queue.empty()) {
    BaseData* record = queue.back();
    // Taken off before the write, so a record queued meanwhile is still handled by this loop.
    queue.pop_back();
    UpdateData(*record);
    record->Saved();
  }
}

void PlayerprefsDataService::SaveDatas() { engine::Storage::Current().Commit(); }

void PlayerprefsDataService::Clear() {
  for (BaseData* record : Datas()) record->Saved();
  Datas().clear();
  Timer() = 0.0f;
}

void PlayerprefsDataService::Forget(const BaseData& record) {
  auto& queue = Datas();
  // A record that is not queued leaves the queue unchanged; the others keep their order.
  queue.erase(std::remove(queue.begin(), queue.end(), &record), queue.end());
}

}  // namespace Orvane
