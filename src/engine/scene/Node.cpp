/*
 * Keeps the tree of scene objects, where a node owns its children and components through
 * unique_ptr and points back to its parent with a raw pointer. Attaching, moving and detaching
 * first change ownership, then mark transforms dirty, then call UpdateState, which carries scene,
 * liveness and activity down the subtree and lets SyncComponents run the callbacks. World matrix
 * and rotation are cached per node and rebuilt on read, parents first. Destruction takes two
 * passes over the subtree: BeginDying disables, then FinishDying retires. Callbacks can re-enter
 * these methods, so the loops that run them use indices or life tokens instead of iterators.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

// Notifications run while children and components still exist; PrepareDestroy returns at once if
// DestroyImmediate or a scene unload already ran them. Children are deleted before this node's
// components.
Node::~Node() {
  PrepareDestroy();
  children_.clear();
  components_.clear();
}

void Node::SetLayerRecursively(int layer) {
  layer_ = layer;
  for (auto& c : children_) c->SetLayerRecursively(layer);
}

// --- hierarchy --------------------------------------------------------------------------

Scene* Node::GetScene() const { return live_ ? scene_ : nullptr; }

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

Node* Node::Child(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

Node* Node::CreateChild(std::string name) {
  return AddChild(std::make_unique<Node>(std::move(name)));
}

Node* Node::AddChild(std::unique_ptr<Node> child, bool worldPositionStays) {
  Node* raw = child.get();
  // Read before the child gets a parent, while its local values are still its world values.
  const Vector3 worldPos = raw->localPosition_;
  const Quaternion worldRot = raw->localRotation_;
  const Vector3 worldScale = raw->localScale_;
  raw->parent_ = this;
  children_.push_back(std::move(child));
  if (worldPositionStays) {
    raw->SetPosition(worldPos);
    raw->SetRotation(worldRot);
    const Vector3 ps = LossyScale();
    // Divides out the parent's scale per axis: a world scale of 2 under a parent scale of 4
    // becomes 0.5. A parent axis of 0 gives 0 instead of a division by zero.
    raw->localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                        ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  raw->MarkTransformDirty();
  // Comes last because callbacks may run in here and should find the final transform. A dying
  // parent passes false for live, so a child added during its destruction does not start running.
  raw->UpdateState(scene_, live_ && !dying_, activeInHierarchy_);
  return raw;
}

// Hands over ownership and clears parent_, but leaves live_, scene_ and the activity as they were:
// the caller must follow with UpdateState or PrepareDestroy.
std::unique_ptr<Node> Node::TakeChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const auto& p) { return p.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> out = std::move(*it);
  children_.erase(it);
  out->parent_ = nullptr;
  return out;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
  // A null parent is already satisfied for a live root; a detached root goes on to the error
  // below.
  if (parent == parent_ && (parent || live_)) return;
  // Such a move would close an ownership cycle that no outside owner could release.
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Log::Error("SetParent: a node cannot be moved under itself: " + name_);
    return;
  }
  Scene* targetScene =
      parent ? (parent->live_ ? parent->scene_ : nullptr) : (live_ ? scene_ : nullptr);
  if (!parent && !targetScene) {
    Log::Error("SetParent: a node outside a loaded scene cannot become a root; Detach it: " +
               name_);
    return;
  }
  // Must be read before the node leaves its old parent, since these values are computed through
  // parent_.
  const Vector3 worldPos = Position();
  const Quaternion worldRot = Rotation();
  const Vector3 worldScale = LossyScale();

  std::unique_ptr<Node> self;
  if (parent_)
    self = parent_->TakeChild(this);
  else if (live_ && scene_)
    self = scene_->TakeRoot(this);
  // The root of a detached tree is held by outside code, so there is no unique_ptr here to move.
  if (!self) {
    Log::Error("SetParent: only a node owned by a parent or a scene can be moved: " + name_);
    return;
  }
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(std::move(self));
  } else {
    targetScene->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const Vector3 ps = parent ? parent->LossyScale() : Vector3::one();
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0};
  }
  MarkTransformDirty();
  // A scene root has no parent that could switch it off, so it gets true for the parent's
  // activity.
  if (parent)
    UpdateState(parent->scene_, parent->live_ && !parent->dying_, parent->activeInHierarchy_);
  else
    UpdateState(targetScene, true, true);
}

std::unique_ptr<Node> Node::Detach() {
  std::unique_ptr<Node> self;
  if (parent_)
    self = parent_->TakeChild(this);
  else if (live_ && scene_)
    self = scene_->TakeRoot(this);
  if (!self) return nullptr;
  MarkTransformDirty();
  // With no parent left, activeInHierarchy_ falls back to the node's own flag. If the node was
  // running, its routines stop and its components are synced before the caller receives it.
  UpdateState(nullptr, false, true);
  return self;
}

int Node::SiblingIndex() const {
  const std::vector<std::unique_ptr<Node>>* list = nullptr;
  if (parent_)
    list = &parent_->children_;
  else if (live_ && scene_)
    list = &scene_->roots_;
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  std::vector<std::unique_ptr<Node>>* list = nullptr;
  if (parent_)
    list = &parent_->children_;
  else if (live_ && scene_)
    list = &scene_->roots_;
  if (!list) return;
  auto it =
      std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == this; });
  if (it == list->end()) return;
  std::unique_ptr<Node> self = std::move(*it);
  list->erase(it);
  // The index counts positions after this node was taken out: moving A to 2 in A, B, C, D gives B,
  // C, A, D. Negative or too large values mean the end.
  const std::size_t at =
      index < 0 ? list->size() : std::min(static_cast<std::size_t>(index), list->size());
  list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

// Consumes one name per round: "a/b" looks for a, then for b below it. An empty path returns this
// node. The first matching sibling is followed without going back, so a later one of the same name
// is not tried.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (const auto& c : current->children_) {
      if (c->name_ == part && !c->destroyPending_) {
        next = c.get();
        break;
      }
    }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

// Checks a child's name before descending into it, so a match deep under the first child wins over
// the second child itself. This node is not a candidate.
Node* Node::FindDeep(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name && !c->destroyPending_) return c.get();
    if (Node* n = c->FindDeep(name)) return n;
  }
  return nullptr;
}

std::string Node::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Node::ForEachChild(const std::function<void(Node&)>& fn) const {
  // The size is read again each round, so fn may append children, and they are visited too.
  for (std::size_t i = 0; i < children_.size(); ++i) fn(*children_[i]);
}

void Node::Walk(bool includeInactive, const std::function<bool(const Node&)>& fn) const {
  WalkImpl(includeInactive, fn);
}

bool Node::WalkImpl(bool includeInactive, const std::function<bool(const Node&)>& fn) const {
  // True here means "carry on": the inactive subtree is skipped while its siblings are still
  // visited. False from fn ends the whole walk.
  if (!includeInactive && !activeInHierarchy_) return true;
  if (!fn(*this)) return false;
  for (const auto& c : children_)
    if (!c->WalkImpl(includeInactive, fn)) return false;
  return true;
}

// --- activity and lifecycle ---------------------------------------------------------------

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  UpdateState(scene_, live_, parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::UpdateState(Scene* scene, bool live, bool parentActive) {
  Scene* const nowScene = live ? scene : nullptr;
  const bool nowActive = parentActive && activeSelf_;
  // The children's state follows from this node's: when it is unchanged, so is theirs.
  if (nowScene == scene_ && live == live_ && nowActive == activeInHierarchy_) return;
  // Taken before the fields change. The new values are stored before SyncComponents, so callbacks
  // already see the new state.
  const bool wasRunning = Running();
  scene_ = nowScene;
  live_ = live;
  activeInHierarchy_ = nowActive;
  if (Running() != wasRunning) SyncComponents(wasRunning);
  if (children_.empty()) return;
  // Callbacks may move, add or destroy children: visit the ones present now while they stay
  // here, each with this node's state as it is by then.
  std::vector<std::pair<Node*, std::weak_ptr<const void>>> children;
  children.reserve(children_.size());
  for (const auto& c : children_) children.emplace_back(c.get(), c->LifeToken());
  for (const auto& [child, life] : children)
    if (!life.expired() && child->parent_ == this)
      child->UpdateState(scene_, live_ && !dying_, activeInHierarchy_);
}

void Node::SyncComponents(bool wasRunning) {
  if (wasRunning && !Running()) {
    // Routines end before the components are synced below, so none is left when their disabling is
    // handled.
    if (Engine* engine = Engine::TryCurrent())
      for (const auto& c : components_) engine->Routines().StopOwnedBy(c->LifeToken());
  }
  // Awake may change this node's state (deactivate it, say); each component follows the state
  // that holds when its turn comes.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The reference survives callbacks that add components: the vector may reallocate, but the
    // component stays where it is on the heap.
    Component& c = *components_[i];
    c.Wake();
    c.SyncEnabled();
  }
}

void Node::PrepareDestroy() {
  if (prepared_) return;
  BeginDying();
  FinishDying();
}

void Node::BeginDying() {
  // Must be read first, because Running() is false as soon as dying_ is set.
  const bool wasRunning = Running();
  dying_ = true;
  if (wasRunning) SyncComponents(true);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->BeginDying();
}

void Node::FinishDying() {
  destroyPending_ = true;
  prepared_ = true;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Retire();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->FinishDying();
  // Cleared only after the subtree has been retired, so GetScene() still answers during those
  // notifications.
  live_ = false;
  scene_ = nullptr;
}

void Node::Destroy(Node* node) {
  if (!node || node->destroyPending_) return;
  // Marks the whole subtree now, so Find and FindDeep skip these nodes although they exist until
  // the end of the frame.
  std::function<void(Node&)> mark = [&](Node& n) {
    n.destroyPending_ = true;
    for (auto& c : n.children_) mark(*c);
  };
  Engine* engine = Engine::TryCurrent();
  if (!engine || (!node->parent_ && !node->live_)) {
    mark(*node);  // owned by whoever holds it; nothing to schedule
    return;
  }
  mark(*node);
  engine->ScheduleDestroy(node);
}

void Node::DestroyImmediate(Node* node) {
  if (!node) return;
  // Takes the node out of its list before notifications run. If neither a parent nor a scene owns
  // it, this stays empty: only the notifications run, and the holder still has to delete it.
  std::unique_ptr<Node> owned;
  if (node->parent_)
    owned = node->parent_->TakeChild(node);
  else if (node->live_ && node->scene_)
    owned = node->scene_->TakeRoot(node);
  node->PrepareDestroy();
  owned.reset();
}

// --- components -------------------------------------------------------------------------

void Node::SetFrameCalls(Component& c, std::uint8_t calls) { c.frameCalls_ = calls; }

void Node::AttachComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Set before Wake, as Awake may already use the node.
  raw->node_ = this;
  components_.push_back(std::move(c));
  raw->Wake();
  raw->SyncEnabled();
}

void Node::RemoveComponentNow(Component* c) {
  auto it = std::find_if(components_.begin(), components_.end(),
                         [&](const auto& p) { return p.get() == c; });
  if (it == components_.end()) return;
  c->Retire();
  // Look it up again: OnDestroy may have added components.
  it = std::find_if(components_.begin(), components_.end(),
                    [&](const auto& p) { return p.get() == c; });
  if (it != components_.end()) components_.erase(it);
}

bool Node::SendMessage(std::string_view name, const Value& arg) {
  bool handled = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->destroyed_) continue;
    // HandleMessage stands left of || so that it is called even after another component has
    // handled the message.
    handled = components_[i]->HandleMessage(name, arg) || handled;
  }
  return handled;
}

// --- transform --------------------------------------------------------------------------

void Node::MarkTransformDirty() {
  // A dirty node's subtree is dirty already: a world transform is only ever computed after its
  // parent's, so no clean node sits below a dirty one. The world rotation is cleaned apart from
  // the matrix, so a node is only skipped when both are dirty.
  if (worldDirty_ && rotationDirty_) return;
  // Counts only when a cached value was clean; repeated setters with no read between them add one
  // step in total.
  ++version_;
  worldDirty_ = true;
  rotationDirty_ = true;
  for (auto& c : children_) c->MarkTransformDirty();
}

std::uint64_t Node::TransformVersion() const {
  // Cleaning the matrix lets the next change count. On a fully dirty node MarkTransformDirty
  // returns early, and a caller would see the same number after a further move.
  if (worldDirty_) LocalToWorld();
  return version_;
}

void Node::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkTransformDirty();
}

void Node::SetLocalRotation(Quaternion r) {
  localRotation_ = r.Normalized();
  MarkTransformDirty();
}

void Node::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkTransformDirty();
}

const Matrix4x4& Node::LocalToWorld() const {
  if (worldDirty_) {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // Recursion cleans the ancestors first, which keeps the rule that no clean node sits below a
    // dirty one.
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldDirty_ = false;
  }
  return world_;
}

Vector3 Node::Position() const {
  const Matrix4x4& m = LocalToWorld();
  return {m.At(0, 3), m.At(1, 3), m.At(2, 3)};
}

Quaternion Node::Rotation() const {
  if (rotationDirty_) {
    // Normalising at each level keeps rounding errors from building up down the hierarchy.
    worldRotation_ = parent_ ? (parent_->Rotation() * localRotation_).Normalized() : localRotation_;
    rotationDirty_ = false;
  }
  return worldRotation_;
}

// Multiplies scales per axis up to the root, ignoring rotations between levels, and is not cached.
Vector3 Node::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

void Node::SetPosition(Vector3 p) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Node::SetRotation(Quaternion r) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->Rotation()) * r : r);
}

Vector3 Node::InverseTransformPoint(Vector3 p) const {
  return LocalToWorld().Inverse().MultiplyPoint3x4(p);
}

void Node::LookAt(Vector3 worldTarget, Vector3 up) {
  const Vector3 d = worldTarget - Position();
  // Closer than 1e-6 units (squared: 1e-12) there is no usable direction, so the rotation stays.
  if (d.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(d, up));
}

}  // namespace engine
