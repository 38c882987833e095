/*
 * Opens and closes pages, windows, widgets and loading screens, and keeps the page history.
 * Opening reuses a live node of the same name under the UI root or builds one from its prefab,
 * remembers the panel and then calls its Open. A page change closes and destroys the remembered
 * panels of all kinds before the new page loads. Init must run before LoadScene, because the
 * completion callback is reached through the subscription made there.
 */
#include "core/ui/UIManager.h"

#include <algorithm>
#include <utility>

#include "core/UIRoot.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace Orvane {

namespace {

constexpr std::string_view kUIFolder = "UI/";

// A panel object of that name among the UI root's children and their children. Panels whose
// destruction is pending (closed by a page change in this frame) no longer count.
engine::Node* FindPanelNode(std::string_view name) {
  engine::Node* root = UIRoot::FindUIRoot();
  if (!root) return nullptr;
  auto usable = [name](engine::Node* n) { return n->Name() == name && !n->IsDestroyPending(); };
  for (std::size_t i = 0; i < root->ChildCount(); ++i) {
    engine::Node* child = root->Child(i);
    if (usable(child)) return child;
    for (std::size_t j = 0; j < child->ChildCount(); ++j) {
      if (usable(child->Child(j))) return child->Child(j);
    }
  }
  return nullptr;
}

}  // namespace

UIManager& UIManager::Instance() {
  if (!m_instance) m_instance.reset(new UIManager());
  return *m_instance;
}

void UIManager::Init() {
  // The old state is dropped without closing the panels in the list.
  m_pageTrackStack = {};
  m_currentPage.reset();
  m_listLoadedPanel.clear();
  onSceneLoadedOnly = nullptr;
  m_subscription = engine::Engine::Current().sceneLoaded.Add(
      [this](engine::Scene& scene) { OnSceneLoaded(scene.Name()); });
}

void UIManager::LoadScene(const std::string& scene, std::function<void()> onLoadComplete) {
  // The hook is set before the load starts, so a load that finishes at once is still caught. Other
  // scenes leave it waiting, and a second LoadScene replaces it.
  onSceneLoadedOnly = [this, scene, done = std::move(onLoadComplete)](const std::string& loaded) {
    if (loaded != scene) return;
    std::function<void()> complete = done;
    // Cleared before the callback runs, so a LoadScene made inside the callback keeps its own
    // hook.
    onSceneLoadedOnly = nullptr;
    if (complete) complete();
  };
  engine::Engine::Current().LoadScene(scene);
}

void UIManager::OnSceneLoaded(const std::string& scene) {
  if (!onSceneLoadedOnly) return;
  // The hook may replace or clear itself while it runs.
  std::function<void(const std::string&)> hook = onSceneLoadedOnly;
  hook(scene);
}

void UIManager::OpenPage(const std::string& scene, const std::string& page,
                         const engine::Value& arg) {
  // Must come before OpenPageWorker, which overwrites the current page. The first page pushes
  // nothing.
  if (m_currentPage) m_pageTrackStack.push(*m_currentPage);
  OpenPageWorker(scene, page, arg);
}

void UIManager::GoBackPage() {
  if (m_pageTrackStack.empty()) {
    EnterMainPage();
    return;
  }
  // Copied because pop destroys the top entry. The page being left is not pushed: after A, B, C
  // the stack holds A and B, and going back opens B and leaves A. The page reopens with an empty
  // argument.
  UIPageTrack track = m_pageTrackStack.top();
  m_pageTrackStack.pop();
  OpenPageWorker(track.scene, track.name, {});
}

void UIManager::EnterMainPage() {
  m_pageTrackStack = {};
  OpenPageWorker(MainScene, MainPage, {});
}

void UIManager::OpenPageWorker(const std::string& scene, const std::string& page,
                               const engine::Value& arg) {
  m_currentPage = UIPageTrack{page, scene};
  // Closing first marks the old nodes for destruction, and FindPanelNode skips those, so reopening
  // the same page builds a fresh copy. The scene name is only recorded in the track; no scene is
  // loaded here.
  ClosePage();
  Open(Load<UIPage>(page, UIRoot::PageRoot()), page, arg);
}

void UIManager::ClosePage() {
  // Panels close in the reverse of the order they were remembered, and entries whose panel is
  // already gone are skipped. Close runs while the node still exists.
  for (auto it = m_listLoadedPanel.rbegin(); it != m_listLoadedPanel.rend(); ++it) {
    UIPanel* panel = it->Get();
    if (!panel) continue;
    engine::Log::Info("Closed panel :" + panel->node().Name());
    panel->Close();
    engine::Node::Destroy(panel->GetNode());
  }
  m_listLoadedPanel.clear();
}

UIWindow* UIManager::OpenWindow(const std::string& name, const engine::Value& arg) {
  UIWindow* window = Load<UIWindow>(name, UIRoot::WindowRoot());
  Open(window, name, arg);
  return window;
}

void UIManager::CloseWindow(const std::string& name) {
  engine::Node* node = FindPanelNode(name);
  UIWindow* window = node ? node->GetComponent<UIWindow>() : nullptr;
  // The panel stays in the loaded list, so a later page change still destroys its node.
  if (window && window->IsOpen()) window->Close();
}

UIWidget* UIManager::OpenWidget(const std::string& name, const engine::Value& arg) {
  UIWidget* widget = Load<UIWidget>(name, UIRoot::PageRoot());
  Open(widget, name, arg);
  return widget;
}

UILoading* UIManager::OpenLoading(const std::string& name, const engine::Value& arg) {
  UILoading* loading = nullptr;
  if (engine::Node* existing = FindPanelNode(name)) loading = existing->GetComponent<UILoading>();
  if (!loading) {
    auto prefab = engine::Resources::LoadPrefab(std::string(kUIFolder) + name);
    if (!prefab) {
      engine::Log::Warning("Res Not Found: " + name);
    } else if (engine::Node* node = engine::Resources::Instantiate(*prefab, UIRoot::PageRoot())) {
      loading = node->GetComponent<UILoading>();
      // A loading prefab without the component gets a plain UILoading, whereas Load rejects a
      // prefab that lacks its panel type.
      if (!loading) loading = node->AddComponent<UILoading>();
      node->SetName(name);
      Remember(loading);
    }
  }
  if (!loading) {
    engine::Log::Warning("UI不存在：" + name);
    return nullptr;
  }
  loading->Open(arg);
  return loading;
}

void UIManager::CloseLoading(const std::string& name, const engine::Value& arg) {
  // The cast gives nullptr both for an unknown name and for a panel of another kind, and then
  // nothing is closed.
  if (auto* loading = dynamic_cast<UILoading*>(GetUI(name))) loading->Close(arg);
}

UIPanel* UIManager::GetUI(std::string_view name) const {
  for (const auto& ref : m_listLoadedPanel) {
    UIPanel* panel = ref.Get();
    if (panel && panel->node().Name() == name) return panel;
  }
  return nullptr;
}

std::size_t UIManager::LoadedPanelCount() const {
  return static_cast<std::size_t>(std::count_if(m_listLoadedPanel.begin(), m_listLoadedPanel.end(),
                                                [](const auto& ref) { return ref.Get(); }));
}

template <typename T>
T* UIManager::Load(const std::string& name, engine::Node* holder) {
  T* panel = nullptr;
  if (engine::Node* existing = FindPanelNode(name)) {
    panel = existing->GetComponent<T>();
  } else {
    auto prefab = engine::Resources::LoadPrefab(std::string(kUIFolder) + name);
    if (!prefab) {
      engine::Log::Warning("Load() Res Not Found: " + name);
      return nullptr;
    }
    // The copy is built outside any scene and checked first, so a prefab without the right
    // component is freed here and never enters the tree.
    std::unique_ptr<engine::Node> copy = prefab->build();
    panel = copy ? copy->GetComponent<T>() : nullptr;
    if (!panel) {
      engine::Log::Warning("Load() Prefab没有增加对应组件: " + name);
      return nullptr;
    }
    // The full name, such as "Home/TaskWindow", is what FindPanelNode and GetUI compare, so later
    // calls find this node.
    copy->SetName(name);
    if (holder) {
      holder->AddChild(std::move(copy));
    } else if (engine::Scene* scene = engine::Engine::Current().ActiveScene()) {
      scene->AddRoot(std::move(copy));
    } else {
      // Returning frees the copy and the panel inside it, so the panel pointer must not be handed
      // out.
      return nullptr;
    }
  }
  Remember(panel);
  return panel;
}

void UIManager::Remember(UIPanel* panel) {
  if (!panel) return;
  // A reused panel is already listed; a second entry would make ClosePage close it twice and
  // inflate LoadedPanelCount.
  const bool known = std::any_of(m_listLoadedPanel.begin(), m_listLoadedPanel.end(),
                                 [panel](const auto& ref) { return ref.Get() == panel; });
  if (!known) m_listLoadedPanel.emplace_back(panel);
}

void UIManager::Open(UIPanel* panel, const std::string& name, const engine::Value& arg) {
  if (!panel) {
    engine::Log::Warning("Open() Failed! " + name);
    return;
  }
  // Moved to the end of its siblings before opening, so a reused panel comes after those opened
  // since.
  panel->node().SetAsLastSibling();
  panel->Open(arg);
}

}  // namespace Orvane
