#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/PooledObj.h"
#include "engine/scene/Node.h"

namespace Orvane {

// Free lists of deactivated scene objects, keyed by folder + "/" + name. Returned objects go to
// the end of their list and are taken from the front, so the one idle longest is reused first.
// Pools grow without limit. An idle object destroyed with its scene is forgotten, never reused.
class ObjPool {
 public:
  static constexpr int defaultSize = 50;
  static constexpr std::string_view defaultFolder = "Objs";

  static std::string PoolKey(std::string_view name, std::string_view folder);

  // A new instance of the template, marked with its pool key; nullptr when the template is
  // missing (logged).
  static PooledObj* CreatObj(std::string_view name, std::string_view folder = defaultFolder);

  template <typename T>
  static T* GetObj(std::string_view name, std::string_view folder = defaultFolder) {
    PooledObj* obj = TakeIdle(PoolKey(name, folder));
    if (!obj) obj = CreatObj(name, folder);
    if (!obj) return nullptr;
    obj->node().SetActive(true);
    return ComponentOf<T>(obj);
  }

  static bool IsPoolContainsObj(std::string_view name, std::string_view folder = defaultFolder);
  static std::size_t IdleCount(std::string_view name, std::string_view folder = defaultFolder);

  // Deactivates the object and appends it to the pool named by its ObjName.
  static void DestoryObj(PooledObj* obj);

  // A visitor figure: a pooled one, or a new holder "Objs/Customer" with one of the six models
  // "106001" … "106006" of "Objs", chosen at random once and kept through every reuse.
  template <typename T>
  static T* FastGetCustomer() {
    if (IsPoolContainsObj(kCustomer, defaultFolder)) return GetObj<T>(kCustomer, defaultFolder);
    PooledObj* holder = CreatCustomer();
    return holder ? ComponentOf<T>(holder) : nullptr;
  }

  // Forgets every idle object (tests, and a new game in the same process).
  static void Clear();

 private:
  static constexpr std::string_view kCustomer = "Customer";

  struct Idle {
    PooledObj* obj;
    std::weak_ptr<const void> life;
  };

  template <typename T>
  static T* ComponentOf(PooledObj* obj) {
    if constexpr (std::is_same_v<T, PooledObj>) {
      return obj;
    } else if constexpr (std::is_same_v<T, engine::Node>) {
      return obj->GetNode();
    } else {
      return obj->node().GetComponent<T>();
    }
  }

  static PooledObj* TakeIdle(const std::string& key);
  static PooledObj* CreatCustomer();
  static std::unordered_map<std::string, std::deque<Idle>>& Pools();
};

}  // namespace Orvane
