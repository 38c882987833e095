#pragma once

#include <algorithm>
#include <vector>

namespace engine {

// The enabled components of one kind on live, active nodes, in the order they were enabled.
// Components add themselves in OnEnable and leave in OnDisable, so the frame builder visits
// exactly what can be drawn without walking the scene tree.
template <typename T>
class ComponentRegistry {
 public:
  static const std::vector<T*>& All() { return items(); }
  static void Add(T* item) { items().push_back(item); }
  static void Remove(T* item) {
    auto& v = items();
    v.erase(std::remove(v.begin(), v.end(), item), v.end());
  }

 private:
  static std::vector<T*>& items() {
    static std::vector<T*> v;
    return v;
  }
};

}  // namespace engine
