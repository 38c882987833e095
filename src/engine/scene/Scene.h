#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// A loaded scene: a name, a build index and the root nodes it owns. Nodes added to a scene
// are live (their components receive lifecycle notifications).
class Scene {
 public:
  Scene(std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  int BuildIndex() const { return buildIndex_; }

  Node* CreateRoot(std::string name);
  // Takes a detached node as a new root (at the end of the roots).
  Node* AddRoot(std::unique_ptr<Node> node);
  std::size_t RootCount() const { return roots_.size(); }
  Node* RootAt(std::size_t i) const { return roots_[i].get(); }
  // A node by path: the first name is a root's, the rest a path below it ("UIRoot/Page").
  Node* Find(std::string_view path) const;

 private:
  friend class Node;
  friend class Engine;

  std::unique_ptr<Node> TakeRoot(Node* node);
  void InsertRoot(std::unique_ptr<Node> node, std::size_t index);
  // Destroys every root with the full notifications.
  void Unload();

  std::string name_;
  int buildIndex_ = -1;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
