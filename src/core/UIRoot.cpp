/*
 * Finds the UI root object and the holders beneath it, and attaches nodes to them. Each static
 * lookup starts from FindUIRoot, so it yields nullptr while no engine or root exists. The page and
 * window holders are cached with a life token, while the camera and scaler are recorded when the
 * component wakes.
 */
#include "core/UIRoot.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"

namespace Orvane {

UIRoot::Cached UIRoot::m_pageRoot;
UIRoot::Cached UIRoot::m_windowRoot;

void UIRoot::Awake() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  engine::Node* camera = engine ? engine->Find(kCameraName) : nullptr;
  m_UiCamera = camera ? camera->GetComponent<engine::Camera>() : nullptr;
  m_CanvasScaler = GetComponent<engine::ui::CanvasScaler>();
}

engine::Node* UIRoot::FindUIRoot() {
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine) return nullptr;
  // The root is a root of its scene: looked up among the roots first, since a search by name
  // walks every node of the scenes before it (thousands once the harbour is full).
  for (engine::Scene* scene : {engine->ActiveScene(), &engine->PersistentScene()}) {
    engine::Node* root = scene ? scene->Find(kName) : nullptr;
    if (root && root->ActiveInHierarchy() && root->GetComponent<UIRoot>()) return root;
  }
  // Reached when neither scene has an active match among its roots; this search also covers nodes
  // deeper in the scenes.
  engine::Node* root = engine->Find(kName);
  return root && root->GetComponent<UIRoot>() ? root : nullptr;
}

engine::Node* UIRoot::Find(std::string_view name) {
  engine::Node* root = FindUIRoot();
  if (!root) return nullptr;
  for (std::size_t i = 0; i < root->ChildCount(); ++i) {
    engine::Node* child = root->Child(i);
    if (child->Name() == name) return child;
    // A child's own children are tried before the next child, so a match under the first child
    // wins over a later direct child.
    for (std::size_t j = 0; j < child->ChildCount(); ++j) {
      if (child->Child(j)->Name() == name) return child->Child(j);
    }
  }
  return nullptr;
}

engine::Node* UIRoot::CachedChild(Cached& cache, std::string_view name) {
  if (engine::Node* node = cache.Get()) return node;
  engine::Node* root = FindUIRoot();
  engine::Node* child = root ? root->Find(name) : nullptr;
  // A miss stores an empty entry, whose life counts as expired, so the next call searches again
  // instead of keeping the failure.
  cache = child ? Cached{child, child->LifeToken()} : Cached{};
  return child;
}

engine::Node* UIRoot::PageRoot() { return CachedChild(m_pageRoot, "Page"); }

engine::Node* UIRoot::WindowRoot() { return CachedChild(m_windowRoot, "Window"); }

void UIRoot::AddChild(engine::Node* obj) {
  engine::Node* root = FindUIRoot();
  if (obj && root) obj->SetParent(root, false);
}

void UIRoot::AddChild(engine::Node* panel, engine::Node* root) {
  engine::Node* parent = root ? root : PageRoot();
  if (panel && parent) panel->SetParent(parent, false);
}

}  // namespace Orvane
