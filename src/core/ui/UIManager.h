#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/UILoading.h"
#include "core/ui/UIPage.h"
#include "core/ui/UIPanel.h"
#include "core/ui/UIWidget.h"
#include "core/ui/UIWindow.h"
#include "engine/core/Connection.h"
#include "engine/core/Value.h"
#include "engine/ui/TrackedRef.h"

namespace engine {
class Node;
}

namespace Orvane {

struct UIPageTrack {
  std::string name;
  std::string scene;
};

// Loads panels by name from "UI/" + name, places them under the UI root's holders ("Page" for
// pages, widgets and loading screens, "Window" for windows), opens and closes them, keeps the
// page back stack, and loads scenes with a completion callback.
class UIManager {
 public:
  static constexpr std::string_view LOG_TAG = "UIManager";
  static inline std::string MainScene = "Main";
  static inline std::string MainPage = "UIMainPage";

  static UIManager& Instance();

  // Subscribes to the current engine's scene-loaded notification and starts from an empty
  // state (no page, empty back stack and loaded list, no pending scene hook).
  void Init();

  // Loads the scene by name, replacing the current one; onLoadComplete runs once when the
  // engine reports that scene loaded. A later call replaces a pending hook.
  void LoadScene(const std::string& scene, std::function<void()> onLoadComplete);

  // Pushes the page shown now (if any) on the back stack and shows `page`.
  void OpenPage(const std::string& scene, const std::string& page, const engine::Value& arg = {});
  void OpenPage(const std::string& page, const engine::Value& arg = {}) {
    OpenPage(MainScene, page, arg);
  }
  // Shows the previous page again (without its argument); with none, the main page.
  void GoBackPage();
  void EnterMainPage();
  // Closes and destroys every panel loaded through the manager.
  void ClosePage();

  UIWindow* OpenWindow(const std::string& name, const engine::Value& arg = {});
  void CloseWindow(const std::string& name);
  UIWidget* OpenWidget(const std::string& name, const engine::Value& arg = {});
  UILoading* OpenLoading(const std::string& name, const engine::Value& arg = {});
  void CloseLoading(const std::string& name, const engine::Value& arg = {});

  // The first loaded panel whose object has this name, or nullptr.
  UIPanel* GetUI(std::string_view name) const;
  void CloseAllActiveWindow() {}

  const std::optional<UIPageTrack>& CurrentPage() const { return m_currentPage; }
  std::size_t BackStackSize() const { return m_pageTrackStack.size(); }
  std::size_t LoadedPanelCount() const;
  bool HasPendingSceneHook() const { return static_cast<bool>(onSceneLoadedOnly); }

 private:
  UIManager() = default;

  void OnSceneLoaded(const std::string& scene);
  void OpenPageWorker(const std::string& scene, const std::string& page, const engine::Value& arg);
  // Loads (or finds) the panel under the holder; nullptr (logged) when it cannot.
  template <typename T>
  T* Load(const std::string& name, engine::Node* holder);
  void Remember(UIPanel* panel);
  void Open(UIPanel* panel, const std::string& name, const engine::Value& arg);

  static inline std::unique_ptr<UIManager> m_instance;

  std::stack<UIPageTrack> m_pageTrackStack;
  std::optional<UIPageTrack> m_currentPage;
  std::vector<engine::ui::TrackedRef<UIPanel>> m_listLoadedPanel;
  std::function<void(const std::string&)> onSceneLoadedOnly;
  // Keeps the scene-loaded subscription alive; a new Init drops the previous one.
  engine::Connection m_subscription;
};

}  // namespace Orvane
