/*
 * Keeps idle scene objects in one queue per pool key. CreatObj marks a new object with its key,
 * and DestoryObj uses that mark to find the queue to return it to. A life token beside each raw
 * pointer shows whether the object still exists, so the pointer is used only after the token is
 * checked.
 */
#include "core/ObjPool.h"

#include <fmt/format.h>

#include "core/ResourcesLoader.h"
#include "engine/core/Random.h"

namespace Orvane {

std::unordered_map<std::string, std::deque<ObjPool::Idle>>& ObjPool::Pools() {
  static std::unordered_map<std::string, std::deque<Idle>> pools;
  return pools;
}

std::string ObjPool::PoolKey(std::string_view name, std::string_view folder) {
  return ResourcesLoader::PathOf(name, folder);
}

PooledObj* ObjPool::CreatObj(std::string_view name, std::string_view folder) {
  engine::Node* node = ResourcesLoader::Load(name, folder, nullptr, false);
  if (!node) return nullptr;
  auto* pooled = node->GetComponent<PooledObj>();
  // The template may already carry the component; it is added only when missing.
  if (!pooled) pooled = node->AddComponent<PooledObj>();
  pooled->SetObjName(PoolKey(name, folder));
  return pooled;
}

PooledObj* ObjPool::TakeIdle(const std::string& key) {
  auto it = Pools().find(key);
  if (it == Pools().end()) return nullptr;
  auto& idle = it->second;
  // Entries of destroyed objects are dropped on the way to the first live one.
  while (!idle.empty()) {
    Idle front = idle.front();
    idle.pop_front();
    if (!front.life.expired()) return front.obj;
  }
  return nullptr;
}

bool ObjPool::IsPoolContainsObj(std::string_view name, std::string_view folder) {
  return IdleCount(name, folder) > 0;
}

std::size_t ObjPool::IdleCount(std::string_view name, std::string_view folder) {
  auto it = Pools().find(PoolKey(name, folder));
  if (it == Pools().end()) return 0;
  // Expired entries go before counting, so a count above zero means TakeIdle will find a live
  // object.
  std::erase_if(it->second, [](const Idle& i) { return i.life.expired(); });
  return it->second.size();
}

void ObjPool::DestoryObj(PooledObj* obj) {
  if (!obj) return;
  auto& idle = Pools()[obj->ObjName()];
  // The expiry check matters because a new object can have the address of a destroyed one whose
  // entry is still queued.
  for (const Idle& i : idle) {
    // Returning an idle object twice would hand it out twice.
    if (i.obj == obj && !i.life.expired()) return;
  }
  obj->node().SetActive(false);
  idle.push_back(Idle{obj, obj->LifeToken()});
}

PooledObj* ObjPool::CreatCustomer() {
  PooledObj* holder = CreatObj(kCustomer, defaultFolder);
  if (!holder) return nullptr;
  // The upper bound is excluded, giving 1 to 6; a 3 loads "106003".
  const int model = engine::Random::Range(1, 7);
  // Loaded under the holder, so the model stays with it through the pool.
  ResourcesLoader::Load(fmt::format("106{:03d}", model), defaultFolder, holder->GetNode(), false);
  return holder;
}

void ObjPool::Clear() { Pools().clear(); }

}  // namespace Orvane
