/*
 * Turns queued pointer events into handler calls on UI nodes. Process passes the events, less
 * superseded moves, to Down, Move or Up, and these find the node under the pointer through
 * Raycast, which takes the first hit of RaycastAll or else the scene receiver. Down records the
 * pressed node and the drag target in pointers_, and the later steps act on that record until Up
 * erases it. Enabled systems share a static list whose last entry is the current one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

std::vector<EventSystem*>& Systems() {
  static std::vector<EventSystem*> systems;
  return systems;
}

// A graphic that may take a hit, found in drawing order.
struct Candidate {
  Node* node;
  Graphic* graphic;
  Rect rect;  // in the node's local space
  std::optional<Rect> clip;
  int depth;
  bool inverted;  // hit only outside the clip
};

// One walk down a canvas: resolves every rectangle once, parents first, and carries what the
// ancestors decide (canvas groups that let pointers through, mask clipping) down to the
// graphics, so the hit tests need no walks back up.
void CollectCandidates(Node& n, const Rect& parentRect, bool blocks,
                       const std::optional<Rect>& clip, std::vector<Candidate>& out, int& depth) {
  if (!n.ActiveSelf()) return;
  RectTransform* rt = RectTransform::Find(n);
  UiParts detached;
  if (!rt) {
    // A node without a rectangle (rare under a canvas): look its parts up directly.
    detached.graphics = n.GetComponents<Graphic>();
    detached.groups = n.GetComponents<CanvasGroup>();
    detached.mask = n.GetComponent<Mask>();
  }
  const UiParts& parts = rt ? rt->Parts() : detached;
  const Rect local = rt ? rt->ResolveUnder(parentRect) : Rect{};
  // Groups on one node apply like nested groups, the first one innermost.
  for (auto it = parts.groups.rbegin(); it != parts.groups.rend(); ++it) {
    const CanvasGroup& g = **it;
    if (!g.Enabled()) continue;
    // A false from an ancestor holds through nested groups until one with ignoreParentGroups
    // starts afresh from its own blocksRaycasts.
    blocks = g.ignoreParentGroups ? g.blocksRaycasts : (blocks && g.blocksRaycasts);
  }
  for (Graphic* g : parts.graphics) {
    if (!g->Enabled()) continue;
    // Counted for graphics that take no hits too, so depth is the place in drawing order: if the
    // second of three is no target, the others keep 0 and 2.
    const int d = depth++;
    if (blocks && g->raycastTarget)
      out.push_back({&n, g, local, g->maskable ? clip : std::nullopt, d, g->maskInverted});
  }
  std::optional<Rect> childClip = clip;
  if (parts.mask && parts.mask->Enabled() && rt) {
    const Rect r = rt->ScreenRect();
    // The node's own graphics were added with the outer clip; its mask narrows the clip for the
    // children alone.
    childClip = clip ? Rect::Intersect(*clip, r) : r;
  }
  for (std::size_t i = 0; i < n.ChildCount(); ++i)
    CollectCandidates(*n.Child(i), local, blocks, childClip, out, depth);
}

}  // namespace

EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() {
  Systems().push_back(this);
  if (Engine* e = Engine::TryCurrent()) {
    hook_ = e->AddFrameHook(FramePhase::Input, [this](float) {
      // Each enabled system can have its own hook, so the others must leave the queue alone for
      // the current one to drain.
      if (Current() == this) Process(input::PointerQueue::Drain());
    });
  }
}

void EventSystem::OnDisable() {
  std::erase(Systems(), this);
  hook_.Disconnect();
  // Pointers still down are forgotten without an up event, and their later moves and releases find
  // no entry and are ignored.
  pointers_.clear();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
  std::vector<Candidate> candidates;
  int depth = 0;
  for (Canvas* c : Canvas::RootCanvases()) {
    c->Refresh();
    Node& root = c->node();
    if (!root.ActiveInHierarchy()) continue;
    const auto* rt = RectTransform::Find(root);
    CollectCandidates(root, rt ? rt->ParentRect() : Rect{}, true, std::nullopt, candidates, depth);
  }
  std::vector<RaycastResult> hits;
  // Candidates are in drawing order, so walking them backwards gives the top-most hit first, as
  // Raycast expects.
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    // A normal graphic is skipped when the point is outside the clip, an inverted one when it is
    // inside.
    if (it->clip && it->clip->Contains(screenPoint) == it->inverted) continue;
    const Vector2 local = RectTransform::ScreenToLocalOf(*it->node, screenPoint);
    if (!it->rect.Contains(local)) continue;
    hits.push_back({it->node, it->graphic, screenPoint, it->depth});
  }
  return hits;
}

RaycastResult EventSystem::Raycast(Vector2 screenPoint) const {
  std::vector<RaycastResult> hits = RaycastAll(screenPoint);
  if (!hits.empty()) return hits.front();
  if (Node* receiver = sceneReceiver_.Get(); receiver && receiver->ActiveInHierarchy())
    return {receiver, nullptr, screenPoint, -1};
  return {};
}

// Answers from the press, not the present position, so a press on UI that is dragged off it still
// counts.
bool EventSystem::IsPointerOverUI(int pointerId) const {
  const PointerEventData* d = PointerData(pointerId);
  if (!d) return false;
  Node* hit = d->pointerPressRaycast.node.Get();
  return hit && d->pointerPressRaycast.graphic;
}

const PointerEventData* EventSystem::PointerData(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? nullptr : &it->second.data;
}

void EventSystem::Process(const std::vector<input::PointerEvent>& events) {
  for (auto& [id, state] : pointers_) state.frameStart = state.data.position;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const input::PointerEvent& e = events[i];
    switch (e.action) {
      case input::PointerAction::Down:
        Down(e.pointerId, e.position);
        break;
      case input::PointerAction::Move: {
        // Only the last of a run of moves counts: one drag step per frame.
        const bool superseded = i + 1 < events.size() &&
                                events[i + 1].action == input::PointerAction::Move &&
                                events[i + 1].pointerId == e.pointerId;
        if (!superseded) Move(e.pointerId, e.position);
        break;
      }
      case input::PointerAction::Up:
        Up(e.pointerId, e.position);
        break;
    }
  }
}

void EventSystem::Store(const PointerEventData& data) {
  if (auto it = pointers_.find(data.pointerId); it != pointers_.end()) it->second.data = data;
}

void EventSystem::Down(int id, Vector2 position) {
  PointerEventData d;
  d.pointerId = id;
  d.position = position;
  d.pressPosition = position;
  d.eligibleForClick = true;
  d.clickCount = 1;
  d.pointerCurrentRaycast = Raycast(position);
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  Node* hit = d.pointerCurrentRaycast.node.Get();
  d.rawPointerPress = hit;
  // Each handler kind is searched for on its own, so a press on a button inside a list can have
  // the button as pressed node and the list as drag target.
  d.pointerDrag = GetEventHandler<IDragHandler>(hit);
  Node* pressed = GetEventHandler<IPointerDownHandler>(hit);
  d.pointerPress = pressed ? pressed : GetEventHandler<IPointerClickHandler>(hit);
  pointers_[id] = PointerState{d, position};
  if (pressed) {
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    Store(d);
  }
}

void EventSystem::Move(int id, Vector2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerEventData d = it->second.data;
  d.delta = position - it->second.frameStart;
  d.position = position;
  d.pointerCurrentRaycast = Raycast(position);
  Store(d);
  Node* dragTarget = d.pointerDrag.Get();
  if (!dragTarget) return;
  if (!d.dragging) {
    const float travelled = (position - d.pressPosition).SqrMagnitude();
    // Compares squares: with a threshold of 10, a move of (6, 8) gives 100 and starts the drag,
    // while (6, 7) gives 85 and does not.
    if (d.useDragThreshold && travelled < dragThreshold * dragThreshold) return;
    d.dragging = true;
    d.eligibleForClick = false;
    Store(d);
    Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    // The drag takes the press away from another node: it gets its OnPointerUp now, and the reset
    // keeps Up from sending a second one.
    if (Node* pressed = d.pointerPress.Get(); pressed && pressed != dragTarget) {
      Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.pointerPress.Reset();
      d.rawPointerPress.Reset();
    }
    Store(d);
  }
  if (d.delta == Vector2::zero()) return;
  if (Node* target = d.pointerDrag.Get()) {
    Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
    Store(d);
  }
}

void EventSystem::Up(int id, Vector2 position) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  PointerEventData d = it->second.data;
  d.delta = position - it->second.frameStart;
  // Erased before the handlers run, so PointerData gives nullptr for this pointer in them; they
  // work on the copy d, and delta had to be read first.
  pointers_.erase(it);
  d.position = position;
  d.pointerCurrentRaycast = Raycast(position);
  Node* pressed = d.pointerPress.Get();
  if (pressed) Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  Node* clickTarget = GetEventHandler<IPointerClickHandler>(d.pointerCurrentRaycast.node.Get());
  // The pressed node must itself be the click target. If a child took the press with a down
  // handler and only its parent handles clicks, no click follows.
  if (d.eligibleForClick && clickTarget && d.pointerPress.Get() == clickTarget)
    Execute<IPointerClickHandler>(clickTarget,
                                  [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  if (d.dragging)
    if (Node* target = d.pointerDrag.Get())
      Execute<IEndDragHandler>(target, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
}

}  // namespace engine::ui
