#pragma once

#include <map>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/input/PointerQueue.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/TrackedRef.h"

namespace engine::ui {

// Turns pointer input into UI events. Once per frame, in the input phase, it drains the
// pointer queue (consecutive moves of one pointer count as one, so a drag gets at most one
// drag event per frame) and for each pointer:
// - down: raycasts from the top-most element; the first node from the hit upwards with a
//   pointer-down handler gets OnPointerDown and becomes the pressed node (else the first click
//   handler does); the first drag handler upwards becomes the drag target;
// - move: once the pointer has moved dragThreshold pixels or more from the press, the drag
//   target gets OnBeginDrag, then OnDrag for this and every later move; a press that became a
//   drag no longer ends as a click;
// - up: the pressed node gets OnPointerUp, then OnPointerClick if the pointer is still over it
//   (the same click handler) and did not drag; the drag target gets OnEndDrag.
// The delta of an event is the pointer's movement since the end of the previous frame.
// When no UI element is hit, the scene receiver (a full-screen touch layer under the UI), if
// set, is the hit. One event system is current at a time (the last one enabled).
class EventSystem : public Component {
 public:
  // Pixels a press must travel before it becomes a drag.
  float dragThreshold = 10.0f;

  static EventSystem* Current();

  void SetSceneReceiver(Node* node) { sceneReceiver_ = node; }
  Node* SceneReceiver() const { return sceneReceiver_.Get(); }

  // Every UI graphic under a screen point that takes hits, top-most first: root canvases by
  // sorting order, inside them the reverse drawing order; graphics below a canvas group that
  // does not block raycasts, outside a mask above them (inside, for an inverted one), inactive
  // or disabled are skipped. Turned graphics are hit inside their turned rectangle; masks clip
  // by their screen bounds.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
  // The top-most hit, else the scene receiver, else an invalid result.
  RaycastResult Raycast(Vector2 screenPoint) const;
  // Whether the pointer is down on a UI element (not the scene receiver).
  bool IsPointerOverUI(int pointerId) const;
  // The data of a pointer that is down, or nullptr.
  const PointerEventData* PointerData(int pointerId) const;

  // Feeds one frame's events directly (the input hook does this with the queue).
  void Process(const std::vector<input::PointerEvent>& events);

  // The first node from `start` upwards with an active handler of kind H, or nullptr.
  template <typename H>
  static Node* GetEventHandler(Node* start) {
    for (Node* n = start; n; n = n->Parent())
      if (HasHandler<H>(*n)) return n;
    return nullptr;
  }
  // Calls fn on every active handler of kind H on the node; whether there was one. A handler
  // destroyed by an earlier one is skipped.
  template <typename H, typename F>
  static bool Execute(Node* target, F&& fn) {
    if (!target) return false;
    std::vector<TrackedRef<Component>> handlers;
    for (Component* c : target->GetComponents<Component>())
      if (dynamic_cast<H*>(c)) handlers.emplace_back(c);
    bool any = false;
    for (const TrackedRef<Component>& ref : handlers) {
      Component* c = ref.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      fn(*dynamic_cast<H*>(c));
      any = true;
    }
    return any;
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename H>
  static bool HasHandler(const Node& n) {
    for (Component* c : n.GetComponents<Component>())
      if (dynamic_cast<H*>(c) && c->IsActiveAndEnabled()) return true;
    return false;
  }
  // Handlers get a copy of the pointer's data, written back afterwards unless the pointer is
  // gone (a handler may disable this event system, which forgets every pointer).
  void Store(const PointerEventData& data);
  void Down(int id, Vector2 position);
  void Move(int id, Vector2 position);
  void Up(int id, Vector2 position);

  struct PointerState {
    PointerEventData data;
    // Where the pointer was when the current frame's events began: deltas are per frame, so
    // a release right after a fast move still carries that frame's movement.
    Vector2 frameStart{};
  };
  std::map<int, PointerState> pointers_;
  TrackedRef<Node> sceneReceiver_;
  Connection hook_;
};

}  // namespace engine::ui
