#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

// The enabled components of one kind on live, active nodes, in the order they were enabled.
// Components add themselves in OnEnable and leave in OnDisable, so the frame builder visits
// exactly what can be drawn (meshes, cameras, particles, trails, scene texts) without walking
// the scene tree.
template <typename T>
class ComponentRegistry {
 public:
  static const std::vector<T*>& All() { return items(); }
  static void Add(T* item) {
    items().push_back(item);
    ++version();
  }
  static void Remove(T* item) {
    auto& v = items();
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
    ++version();
  }
  // Changes with every Add and Remove: a caller holding a copy of All() can tell whether it is
  // still current without comparing it item by item.
  static std::uint64_t Version() { return version(); }

 private:
  static std::uint64_t& version() {
    static std::uint64_t v = 0;
    return v;
  }
  static std::vector<T*>& items() {
    static std::vector<T*> v;
    return v;
  }
};

}  // namespace engine
