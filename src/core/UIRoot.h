#pragma once

#include <memory>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/TrackedRef.h"

namespace Orvane {

// The component on the scene object "UIRoot", whose children "Page" and "Window" hold the
// pages and windows. The lookups are static and cached while the root's scene lives.
class UIRoot : public engine::Component {
 public:
  static constexpr std::string_view kName = "UIRoot";
  static constexpr std::string_view kCameraName = "UICamera";

  // Finds the UI camera (the object "UICamera") and the root's canvas scaler.
  void Awake() override;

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

  // Set when the root component wakes; nullptr before and once their scene is gone.
  static engine::Camera* UICamera() { return m_UiCamera.Get(); }
  static engine::ui::CanvasScaler* GetUIScaler() { return m_CanvasScaler.Get(); }

 private:
  struct Cached {
    engine::Node* node = nullptr;
    std::weak_ptr<const void> life;
    engine::Node* Get() const { return life.expired() ? nullptr : node; }
  };
  static engine::Node* CachedChild(Cached& cache, std::string_view name);
  static Cached m_pageRoot;
  static Cached m_windowRoot;
  static inline engine::ui::TrackedRef<engine::Camera> m_UiCamera;
  static inline engine::ui::TrackedRef<engine::ui::CanvasScaler> m_CanvasScaler;
};

}  // namespace Orvane
