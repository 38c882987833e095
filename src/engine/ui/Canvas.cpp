/*
 * Fits root canvases to the screen and lists them, with their graphics, in drawing order. Enabling
 * a canvas puts it in a shared static list, which RootCanvases filters and sorts; disabling
 * removes it. Refresh does nothing for a nested canvas, so that one keeps its own rectangle and
 * scale_.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <functional>

#include "engine/input/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

std::vector<Canvas*>& EnabledCanvases() {
  static std::vector<Canvas*> canvases;
  return canvases;
}

long long& EnableCounter() {
  static long long counter = 0;
  return counter;
}

// Adds a node's graphics before its children's, which gives the drawing order. An inactive node
// cuts off its whole subtree, while a disabled graphic leaves out just itself.
void Collect(const Node& n, std::vector<Graphic*>& out) {
  if (!n.ActiveSelf()) return;
  if (RectTransform* rt = RectTransform::Find(n)) {
    for (Graphic* g : rt->Parts().graphics)
      if (g->Enabled()) out.push_back(g);
  } else {
    for (Graphic* g : n.GetComponents<Graphic>())
      if (g->Enabled()) out.push_back(g);
  }
  for (std::size_t i = 0; i < n.ChildCount(); ++i) Collect(*n.Child(i), out);
}

}  // namespace

bool Canvas::IsRootCanvas() const {
  for (Node* n = node().Parent(); n; n = n->Parent())
    if (n->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::RootCanvasOf(const Node& node) {
  Canvas* found = nullptr;
  for (const Node* n = &node; n; n = n->Parent())
    if (auto* c = n->GetComponent<Canvas>()) found = c;
  return found;
}

void Canvas::Refresh() {
  if (!IsRootCanvas()) return;
  const Vector2 screen = input::Screen::Size();
  auto* scaler = GetComponent<CanvasScaler>();
  scale_ = scaler ? scaler->ComputeScaleFactor(screen) : 1.0f;
  RectTransform* rt = RectTransform::Of(node());
  rt->SetAnchors(Vector2::zero(), Vector2::zero());
  rt->SetPivot({0.5f, 0.5f});
  // Size times scale is the screen again: on a 540 by 960 screen with scale 0.5 the size is 1080
  // by 1920, and the centre pivot at (270, 480) puts the bottom-left corner at the origin.
  rt->SetSizeDelta(screen / scale_);
  rt->SetAnchoredPosition(screen * 0.5f);
  const Vector3 s{scale_, scale_, 1.0f};
  if (node().LocalScale() != s) node().SetLocalScale(s);
  if (node().LocalRotation() != Quaternion{}) node().SetLocalRotation(Quaternion{});
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  if (node().ActiveInHierarchy()) Collect(node(), out);
}

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : EnabledCanvases())
    if (c->node().IsLive() && c->IsRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->enableOrder_ < b->enableOrder_;
  });
  return out;
}

void Canvas::OnEnable() {
  // A fresh number at each enable moves a re-enabled canvas above others with the same
  // sortingOrder.
  enableOrder_ = ++EnableCounter();
  EnabledCanvases().push_back(this);
  Refresh();
}

void Canvas::OnDisable() { std::erase(EnabledCanvases(), this); }

void Canvas::LateUpdate() { Refresh(); }

}  // namespace engine::ui
