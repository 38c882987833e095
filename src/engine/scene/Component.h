#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Trackable.h"
#include "engine/core/Value.h"
#include "engine/time/Routine.h"

namespace engine {

class Node;

// Behaviour attached to a node. Lifecycle, in the order a game-engine user expects:
// - Awake: once, when the node is first live and active in the hierarchy (at once if it
//   already is when the component is added);
// - OnEnable: after Awake, and whenever the component becomes enabled on an active node;
// - Start: once, before the component's first Update (the frame after it was enabled when it
//   was enabled during an Update);
// - FixedUpdate (every fixed step), Update and LateUpdate (every frame) while enabled and active;
// - OnDisable: when disabled, deactivated or before destruction, if it was enabled;
// - OnDestroy: once, when the node or the component is destroyed, if Awake ran.
// Application notifications reach every awake component of every live node.
class Component : public Trackable {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node* GetNode() const { return node_; }
  // Short aliases in the spirit of the engine idiom `gameObject` / `transform`.
  Node& node() const { return *node_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool IsAwake() const { return awake_; }

  template <typename T>
  T* GetComponent() const;

  // Handles the named message sent to this component's node (Node::SendMessage).
  void RegisterMessage(std::string name, std::function<void(const Value&)> handler);
  bool HandleMessage(std::string_view name, const Value& arg);

  // Starts a routine owned by this component: it runs at once up to its first wait and is
  // resumed by the engine; it ends when it returns, when stopped, or when this component is
  // destroyed or its node deactivated.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  // Calls fn once after `seconds` of game time, unless this component is gone by then.
  void Invoke(std::function<void()> fn, float seconds);

  // Destroys only this component at the end of the frame.
  static void Destroy(Component* component);

  // Lifecycle notifications; the engine calls them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Engine;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  bool destroyPending_ = false;
  // Where the engine keeps this component among the enabled ones (npos: not there).
  std::size_t behaviourSlot_ = static_cast<std::size_t>(-1);
  std::unordered_map<std::string, std::function<void(const Value&)>> messages_;
};

}  // namespace engine

#include "engine/scene/Node.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}
}  // namespace engine
