#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Orvane {

// The component on the scene object "UIRoot", whose children "Page" and "Window" hold the
// pages and windows. The lookups are static and cached while the root's scene lives.
class UIRoot : public engine::Component {
 public:
  static constexpr std::string_view kName = "UIRoot";

  // The object "UIRoot" when it carries this component, else nullptr.
  static engine::Node* FindUIRoot();
  // The first object of this name among the root's children and their children (two levels,
  // in child order), or nullptr.
  static engine::Node* Find(std::string_view name);
  template <typename T>
  static T* Find(std::string_view name) {
    engine::Node* node = Find(name);
    return node ? node->GetComponent<T>() : nullptr;
  }

  static engine::Node* PageRoot();
  static engine::Node* WindowRoot();

  // Puts obj under the root, keeping its local coordinates.
  static void AddChild(engine::Node* obj);
  // Puts the panel under `root`, or under the page holder when root is nullptr.
  static void AddChild(engine::Node* panel, engine::Node* root);

 private:
  struct Cached {
    engine::Node* node = nullptr;
    std::weak_ptr<const void> life;
    engine::Node* Get() const { return life.expired() ? nullptr : node; }
  };
  static engine::Node* CachedChild(Cached& cache, std::string_view name);
  static Cached m_pageRoot;
  static Cached m_windowRoot;
};

}  // namespace Orvane
