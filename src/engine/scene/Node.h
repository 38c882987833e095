#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Trackable.h"
#include "engine/core/Value.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class Scene;

// The frame callbacks a component class provides (Component.h).
template <typename T>
constexpr std::uint8_t FrameCallsOf();

// A scene object: a name, a place in a hierarchy, an active flag, a layer, a transform and
// components. Nodes own their children and components. A node is *live* when its root belongs
// to a loaded scene; components of live, active nodes receive the lifecycle notifications
// (see Component). Build detached trees freely (as prefab factories do) and attach them: every
// component wakes when its node first becomes live and active.
class Node : public Trackable {
 public:
  explicit Node(std::string name = "Node");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // --- identity -------------------------------------------------------------------------
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Sets the layer of this node and all its descendants.
  void SetLayerRecursively(int layer);

  // --- hierarchy ------------------------------------------------------------------------
  Node* Parent() const { return parent_; }
  Scene* GetScene() const;
  Node* Root();
  std::size_t ChildCount() const { return children_.size(); }
  Node* Child(std::size_t index) const;
  // Creates a new child at the end of the children.
  Node* CreateChild(std::string name);
  // Takes ownership of a detached node and appends it. worldPositionStays keeps its current
  // world transform (a detached node's world transform is its local one).
  Node* AddChild(std::unique_ptr<Node> child, bool worldPositionStays = false);
  // Moves this node under `parent` (nullptr: to the root of its scene).
  void SetParent(Node* parent, bool worldPositionStays = true);
  // Releases this node from its parent or scene; the caller owns it afterwards.
  std::unique_ptr<Node> Detach();
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  bool IsChildOf(const Node* ancestor) const;
  // Child by relative path "a/b/c" (names separated by '/'), inactive ones included.
  Node* Find(std::string_view path) const;
  // First descendant with this name, depth first, inactive ones included.
  Node* FindDeep(std::string_view name) const;
  // Path from the root, names joined by '/'.
  std::string Path() const;
  void ForEachChild(const std::function<void(Node&)>& fn) const;

  // --- activity -------------------------------------------------------------------------
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool IsLive() const { return live_; }
  // True once Destroy was called; the node goes at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

  // --- transform ------------------------------------------------------------------------
  Vector3 LocalPosition() const { return localPosition_; }
  Quaternion LocalRotation() const { return localRotation_; }
  Vector3 LocalScale() const { return localScale_; }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vector3 p);
  void SetLocalRotation(Quaternion r);
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  void SetLocalScale(Vector3 s);

  Vector3 Position() const;
  Quaternion Rotation() const;
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  Vector3 LossyScale() const;
  void SetPosition(Vector3 p);
  void SetRotation(Quaternion r);
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }

  Vector3 Forward() const { return Rotation() * Vector3::forward(); }
  Vector3 Right() const { return Rotation() * Vector3::right(); }
  Vector3 Up() const { return Rotation() * Vector3::up(); }

  const Matrix4x4& LocalToWorld() const;
  Matrix4x4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return LocalToWorld().MultiplyPoint3x4(p); }
  Vector3 InverseTransformPoint(Vector3 p) const;
  Vector3 TransformDirection(Vector3 d) const { return Rotation() * d; }
  void Translate(Vector3 delta) { SetLocalPosition(localPosition_ + delta); }
  // Rotates by Euler angles in local space.
  void Rotate(Vector3 eulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(eulerDeg)); }
  void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());
  // Bumped on every change of this node's world transform; lets renderers skip clean nodes.
  std::uint64_t TransformVersion() const;

  // --- components -----------------------------------------------------------------------
  template <typename T, typename... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    SetFrameCalls(*raw, FrameCallsOf<T>());
    AttachComponent(std::move(c));
    return raw;
  }
  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get())) return p;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
    return out;
  }
  // This node first, then descendants depth first; inactive nodes only when asked for.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const Node& n) {
      if (!found) found = n.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const Node& n) {
      for (const auto& c : n.components_)
        if (auto p = dynamic_cast<T*>(c.get())) out.push_back(p);
      return true;
    });
    return out;
  }
  template <typename T>
  T* GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto p = n->GetComponent<T>()) return p;
    return nullptr;
  }
  std::size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(std::size_t i) const { return components_[i].get(); }

  // --- messages -------------------------------------------------------------------------
  // Delivers a named message to every component of this node that handles that name.
  // Returns whether any component handled it.
  bool SendMessage(std::string_view name, const Value& arg = {});

  // --- destruction ----------------------------------------------------------------------
  // Destroys the node (and its subtree) at the end of the current frame.
  static void Destroy(Node* node);
  // Destroys right away: notifications run now and the node is deleted before returning.
  static void DestroyImmediate(Node* node);

 private:
  friend class Component;
  friend class Scene;
  friend class Engine;

  void AttachComponent(std::unique_ptr<Component> c);
  static void SetFrameCalls(Component& c, std::uint8_t calls);
  void RemoveComponentNow(Component* c);
  void Walk(bool includeInactive, const std::function<bool(const Node&)>& fn) const;
  bool WalkImpl(bool includeInactive, const std::function<bool(const Node&)>& fn) const;
  void MarkTransformDirty();
  // Live, active in the hierarchy and not being destroyed: its components run.
  bool Running() const { return live_ && activeInHierarchy_ && !dying_; }
  // The one path for every change of scene, liveness or activity (attaching, detaching,
  // moving, activating, loading): sets the state of this subtree and runs the transitions it
  // causes, parents before children.
  void UpdateState(Scene* scene, bool live, bool parentActive);
  // Brings every component in line with the node's state after it changed; leaving the running
  // state ends the components' routines.
  void SyncComponents(bool wasRunning);
  // Disables the subtree (top-down), then destroys its components (top-down).
  void PrepareDestroy();
  void BeginDying();
  void FinishDying();
  std::unique_ptr<Node> TakeChild(Node* child);

  std::string name_;
  int layer_ = 0;
  Node* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots and propagated to the subtree when live
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool live_ = false;
  bool dying_ = false;  // its destruction has begun: nothing below wakes or enables again
  bool destroyPending_ = false;
  bool prepared_ = false;  // destruction notifications have run

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_ = Vector3::one();
  mutable Matrix4x4 world_{};
  mutable bool worldDirty_ = true;
  // The world rotation, kept like the world matrix: movers read their own and their parent's
  // every frame, and each read would otherwise walk to the root normalising at every level.
  mutable Quaternion worldRotation_{};
  mutable bool rotationDirty_ = true;
  mutable std::uint64_t version_ = 1;
};

}  // namespace engine
