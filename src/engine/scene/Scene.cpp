/*
 * Owns the root nodes of a loaded scene and is where a detached tree becomes live. Roots enter
 * through InsertRoot, which starts the state change down their subtree, and leave through TakeRoot
 * or Unload. Destroying the scene unloads it.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() { Unload(); }

Node* Scene::CreateRoot(std::string name) {
  return AddRoot(std::make_unique<Node>(std::move(name)));
}

Node* Scene::AddRoot(std::unique_ptr<Node> node) {
  Node* raw = node.get();
  InsertRoot(std::move(node), roots_.size());
  return raw;
}

void Scene::InsertRoot(std::unique_ptr<Node> node, std::size_t index) {
  Node* raw = node.get();
  raw->parent_ = nullptr;
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(node));
  raw->MarkTransformDirty();
  raw->UpdateState(this, true, true);
}

// Moves only ownership; the node still counts as live until the caller updates or destroys it.
std::unique_ptr<Node> Scene::TakeRoot(Node* node) {
  auto it =
      std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == node; });
  if (it == roots_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  roots_.erase(it);
  return out;
}

Node* Scene::Find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->Name() != first || r->IsDestroyPending()) continue;
    if (slash == std::string_view::npos) return r.get();
    // If the rest of the path fails here, a later root of the same name is tried.
    if (Node* n = r->Find(path.substr(slash + 1))) return n;
  }
  return nullptr;
}

void Scene::Unload() {
  // Last root first, so that objects created later go first, as their creators may expect.
  while (!roots_.empty()) {
    // Taken off the list before its notifications run, so callbacks no longer find it by path;
    // roots they add are unloaded by later rounds.
    std::unique_ptr<Node> root = std::move(roots_.back());
    roots_.pop_back();
    root->PrepareDestroy();
    root.reset();
  }
}

}  // namespace engine
