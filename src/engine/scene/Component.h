#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Trackable.h"
#include "engine/core/Value.h"
#include "engine/time/Routine.h"

namespace engine {

class Node;

// The frame callbacks a component class provides, as bits.
inline constexpr std::uint8_t kCallsFixedUpdate = 1;
inline constexpr std::uint8_t kCallsUpdate = 2;
inline constexpr std::uint8_t kCallsLateUpdate = 4;

// Behaviour attached to a node. A node *runs* while it is live (in a loaded scene) and active in
// the hierarchy. Lifecycle, in the order a game-engine user expects:
// - Awake: once, when the node first runs (at once if it already does when the component is
//   added);
// - OnEnable: after Awake, and whenever the component is enabled on a running node or its node
//   starts running again;
// - Start: once, before the component's first Update (the frame after it was enabled when it
//   was enabled during an Update);
// - FixedUpdate (every fixed step), Update and LateUpdate (every frame) while enabled and running;
// - OnDisable: when it was enabled and is disabled, or its node stops running (deactivated,
//   detached, moved under a node that is not live or not active) or is destroyed;
// - OnDestroy: once, when the node or the component is destroyed, if Awake ran.
// Whatever stops a node running also ends its components' routines and delayed calls; disabling
// only the component does not. Tweens are not touched: they end with their target's life.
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
  // destroyed or its node stops running. On a node that does not run it starts nothing: one
  // warning, and the handle 0.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle handle);
  void StopAllCoroutines();
  // Calls fn once after `seconds` of game time, unless the routine ends first (as above).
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

  // The one place for each transition: Awake once, OnEnable/OnDisable whenever what the
  // component should be differs from what it is, OnDestroy once.
  void Wake();
  void SyncEnabled();
  void Retire();
  bool ShouldBeEnabled() const;
  bool CanStartRoutine() const;

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool dying_ = false;           // being destroyed: never enabled again
  bool destroyed_ = false;       // OnDestroy ran (or was not due): gone for the engine
  bool destroyPending_ = false;
  // Where the engine keeps this component among the enabled ones (npos: not there).
  std::size_t behaviourSlot_ = static_cast<std::size_t>(-1);
  // Which of FixedUpdate, Update and LateUpdate the component's class overrides (kFrameCalls
  // bits); a component with none is never visited by the frame loop.
  std::uint8_t frameCalls_ = 0x7;
  std::unordered_map<std::string, std::function<void(const Value&)>> messages_;
};

// Whether T has its own version of a frame callback (a class that hides it from outside is
// taken to have one). Worked out when the component is added, so that the frame loop skips
// the many components (renderers, markers, movers) that have nothing to do every frame.
template <typename T>
constexpr std::uint8_t FrameCallsOf() {
  std::uint8_t calls = 0;
  if constexpr (requires { &T::FixedUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
      calls |= kCallsFixedUpdate;
  } else {
    calls |= kCallsFixedUpdate;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
      calls |= kCallsUpdate;
  } else {
    calls |= kCallsUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
      calls |= kCallsLateUpdate;
  } else {
    calls |= kCallsLateUpdate;
  }
  return calls;
}

}  // namespace engine

#include "engine/scene/Node.h"

namespace engine {
template <typename T>
T* Component::GetComponent() const {
  return node_->GetComponent<T>();
}
}  // namespace engine
