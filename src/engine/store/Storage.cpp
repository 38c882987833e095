/*
 * Holds the process-wide store in a function-local static, built on first use and never null,
 * because installing null puts a fresh memory store in its place.
 */
#include "engine/store/Storage.h"

#include "engine/store/MemoryStore.h"

namespace engine {

namespace {
std::unique_ptr<KeyValueStore>& Slot() {
  static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryStore>();
  return store;
}
}  // namespace

KeyValueStore& Storage::Current() { return *Slot(); }

std::unique_ptr<KeyValueStore> Storage::Install(std::unique_ptr<KeyValueStore> store) {
  if (!store) store = std::make_unique<MemoryStore>();
  std::swap(Slot(), store);
  return store;
}

}  // namespace engine
