/*
 * Drives the game one frame at a time and owns what a frame works on: the active and persistent
 * scenes, the routines and the hooks. Scene loads, first Starts and scheduled destructions are
 * queued, and RunFrame carries them out at fixed points: loads first, Starts before the
 * FixedUpdate and Update passes, destructions after the end-of-frame routines. Components report
 * through OnComponentEnabled and OnComponentDisabled, which maintain two parallel lists that the
 * passes walk by index. Removed entries stay as holes until RunDestroys compacts both lists.
 */
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine::Engine() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  if (g_current) Log::Warning("a second Engine was created; the newest one is current");
  g_current = this;
  // Time is static and outlives an engine, so a new one must reset it to avoid inheriting the
  // clock and frame count of the last.
  Time::s_ = Time::State{};
}

Engine::~Engine() {
  // Tear the world down while the engine can still take the notifications.
  if (active_) active_->Unload();
  // The persistent scene is freed as a member after this body, when TryCurrent() no longer returns
  // this engine, so its unloading has to happen here.
  persistent_->Unload();
  active_.reset();
  routines_.Clear();
  // An engine created later may have taken over; it must stay current.
  if (g_current == this) g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no engine::Engine exists");
  return *g_current;
}

// For code that can run when no engine exists, such as Component::Retire.
Engine* Engine::TryCurrent() { return g_current; }

// --- scenes ------------------------------------------------------------------------------

void Engine::RegisterScene(std::string name, int buildIndex, SceneBuilder builder) {
  // Registering a name again updates its entry in place, so an index already held in pendingScene_
  // stays valid.
  for (auto& e : registry_) {
    if (e.name == name) {
      e.buildIndex = buildIndex;
      e.builder = std::move(builder);
      return;
    }
  }
  registry_.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool Engine::LoadScene(std::string_view name) {
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    if (registry_[i].name == name) {
      // Only the index is kept: a second request before the next frame replaces the first.
      pendingScene_ = i;
      return true;
    }
  }
  Log::Error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
  return false;
}

bool Engine::LoadScene(int buildIndex) {
  for (std::size_t i = 0; i < registry_.size(); ++i) {
    if (registry_[i].buildIndex == buildIndex) {
      pendingScene_ = i;
      return true;
    }
  }
  Log::Error("Scene with build index " + std::to_string(buildIndex) +
             " couldn't be loaded because it is not registered");
  return false;
}

void Engine::PerformSceneLoad() {
  // A copy, because the builder may register scenes and so reallocate registry_ while it runs.
  const SceneEntry entry = registry_[*pendingScene_];
  // Cleared before the builder and sceneLoaded run, so that either may request another load, which
  // then waits for the next frame.
  pendingScene_.reset();
  if (active_) {
    active_->Unload();
    active_.reset();
  }
  // Made active before the builder runs, so code in the builder already finds the new scene
  // through ActiveScene().
  active_ = std::make_unique<Scene>(entry.name, entry.buildIndex);
  if (entry.builder) entry.builder(*active_);
  sceneLoaded.Invoke(*active_);
}

void Engine::DontDestroyOnLoad(Node* node) {
  if (!node) return;
  Node* root = node->Root();
  if (root->GetScene() == persistent_.get()) return;
  Scene* from = root->GetScene();
  if (!from) {
    Log::Warning("DontDestroyOnLoad only works for nodes in a loaded scene: " + root->Name());
    return;
  }
  // Ownership passes from one scene to the other; the node itself is not rebuilt.
  std::unique_ptr<Node> owned = from->TakeRoot(root);
  if (owned) persistent_->AddRoot(std::move(owned));
}

Node* Engine::Find(std::string_view nameOrPath) const {
  // A slash selects the path lookup. A path whose match is inactive in the active scene is still
  // tried in the persistent one.
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (Scene* scene : {active_.get(), persistent_.get()}) {
    if (!scene) continue;
    if (isPath) {
      Node* n = scene->Find(nameOrPath);
      if (n && n->ActiveInHierarchy()) return n;
      continue;
    }
    for (const auto& root : scene->roots_) {
      Node* found = nullptr;
      std::function<bool(Node&)> search = [&](Node& n) {
        // An inactive or dying node hides its whole subtree from the search. Otherwise a parent is
        // tested before its children.
        if (!n.ActiveInHierarchy() || n.IsDestroyPending()) return false;
        if (n.Name() == nameOrPath) {
          found = &n;
          return true;
        }
        for (auto& c : n.children_)
          if (search(*c)) return true;
        return false;
      };
      if (search(*root)) return found;
    }
  }
  return nullptr;
}

// --- component registry --------------------------------------------------------------------

void Engine::OnComponentEnabled(Component* c) {
  // A component enabled again after its Start is not queued a second time.
  if (!c->started_) starts_.push_back(c);
  // A component without frame callbacks needs only its Start.
  if (c->frameCalls_ == 0) return;
  // Taken before the push, so it is the index of the new entry. Both lists must grow together.
  c->behaviourSlot_ = behaviours_.size();
  behaviours_.push_back(c);
  behaviourCalls_.push_back(c->frameCalls_);
}

void Engine::OnComponentDisabled(Component* c) {
  // The component knows its slot, so a scene with many components that switch on and off often
  // (figures changing animation) does not search the whole list each time.
  const std::size_t slot = c->behaviourSlot_;
  if (slot < behaviours_.size() && behaviours_[slot] == c) {
    // Blanked instead of erased, because a pass may be walking the list by index right now.
    behaviours_[slot] = nullptr;
    behaviourCalls_[slot] = 0;
    ++behaviourHoles_;
  } else if (c->frameCalls_ != 0) {
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
      if (behaviours_[i] != c) continue;
      behaviours_[i] = nullptr;
      behaviourCalls_[i] = 0;
    }
    ++behaviourHoles_;
  }
  c->behaviourSlot_ = static_cast<std::size_t>(-1);
  // Only a component not yet started can wait in the (short) start list.
  if (!c->started_)
    std::replace(starts_.begin(), starts_.end(), c, static_cast<Component*>(nullptr));
}

void Engine::OnComponentGone(Component* c) { OnComponentDisabled(c); }

void Engine::ScheduleDestroy(Node* node) { destroyNodes_.push_back({node, node->LifeToken()}); }

void Engine::ScheduleDestroy(Component* c) { destroyComponents_.push_back({c, c->LifeToken()}); }

// --- frame ---------------------------------------------------------------------------------

void Engine::SetFixedDeltaTime(float seconds) {
  // Zero or less is ignored: the fixed-step loop subtracts this value and would not end without a
  // positive step.
  if (seconds > 0.0f) Time::s_.fixedDeltaTime = seconds;
}

Connection Engine::AddFrameHook(FramePhase phase, std::function<void(float)> fn) {
  return hooks_[static_cast<std::size_t>(phase)].Add(std::move(fn));
}

template <typename F>
void Engine::ForEachBehaviour(std::uint8_t call, F&& f) {
  // Components enabled during this pass join the next frame.
  // The calls are read from their own list, so that a pass skips the components it does not
  // call (most have no FixedUpdate or LateUpdate) without touching them.
  const std::size_t n = behaviours_.size();
  // Walks by index because a callback may enable components and reallocate the list.
  for (std::size_t i = 0; i < n; ++i) {
    if ((behaviourCalls_[i] & call) == 0) continue;
    Component* c = behaviours_[i];
    // A component first enabled during Update already counts in the LateUpdate pass of that frame,
    // but is skipped there because its Start has not run.
    if (c && c->started_) f(*c);
  }
}

void Engine::RunStarts() {
  // Start may enable further components; they are started in the same pass when they were
  // enabled before it reached them, which matches "before the first Update".
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    Component* c = starts_[i];
    if (!c || c->started_) continue;
    // Set before the call, so that a component switching itself off and on inside Start is not
    // queued again.
    c->started_ = true;
    c->Start();
  }
  starts_.clear();
}

void Engine::RunDestroys() {
  // Components first: their nodes may stay.
  // Entries hold their object's life token: whatever went in the meantime (an immediate
  // destruction, its parent's, a scene unload) is skipped.
  while (!destroyComponents_.empty()) {
    std::vector<Pending<Component>> batch;
    // Callbacks may schedule more destructions. These land in the emptied list, and the outer loop
    // handles them in the same frame.
    batch.swap(destroyComponents_);
    for (const auto& [c, life] : batch)
      if (!life.expired() && c->GetNode()) c->GetNode()->RemoveComponentNow(c);
  }
  while (!destroyNodes_.empty()) {
    std::vector<Pending<Node>> batch;
    batch.swap(destroyNodes_);
    // Must come first, since the ancestor test below dereferences the stored pointers.
    std::erase_if(batch, [](const Pending<Node>& p) { return p.life.expired(); });
    // Drop nodes whose ancestor goes too: they leave with it.
    std::vector<Pending<Node>> tops;
    // Given A, its child B, and A again, B is covered by A and the second A is a duplicate, so
    // only A remains.
    for (const auto& p : batch) {
      bool covered = false;
      for (const auto& other : batch)
        if (other.object != p.object && p.object->IsChildOf(other.object)) covered = true;
      if (!covered && std::none_of(tops.begin(), tops.end(),
                                   [&](const Pending<Node>& t) { return t.object == p.object; }))
        tops.push_back(p);
    }
    for (const auto& [n, life] : tops) {
      // An earlier destruction in this batch (or its callbacks) may have deleted n already.
      if (life.expired()) continue;
      std::unique_ptr<Node> owned;
      if (n->Parent())
        owned = n->Parent()->TakeChild(n);
      else if (n->GetScene())
        owned = n->GetScene()->TakeRoot(n);
      // A node with neither parent nor scene yields no owner here and is left alone.
      if (!owned) continue;
      owned->PrepareDestroy();
      owned.reset();
      // Later entries of `tops` cannot be inside n (filtered above).
    }
  }
  if (behaviourHoles_ > 0) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                      behaviours_.end());
    behaviourCalls_.resize(behaviours_.size());
    // Moved entries need new slots: [A, null, B] becomes [A, B] and B goes from slot 2 to 1. With
    // the old slot, OnComponentDisabled would miss its direct lookup.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) {
      behaviours_[i]->behaviourSlot_ = i;
      behaviourCalls_[i] = behaviours_[i]->frameCalls_;
    }
    behaviourHoles_ = 0;
  }
}

void Engine::RunFrame(float unscaledSeconds) {
  inFrame_ = true;
  if (pendingScene_) PerformSceneLoad();

  Time::State& t = Time::s_;
  // The cap applies after scaling: at time scale 1 and the default cap, a 1 s hitch advances game
  // time by 1/3 s, while unscaled time still gains the full second.
  const float scaled = std::min(unscaledSeconds * t.timeScale, maximumDeltaTime_);
  t.unscaledDeltaTime = unscaledSeconds;
  t.deltaTime = scaled;
  t.unscaledTime += unscaledSeconds;
  t.time += scaled;
  ++t.frameCount;

  hooks_[static_cast<std::size_t>(FramePhase::Input)].Invoke(unscaledSeconds);

  fixedAccumulator_ += scaled;
  // The remainder carries over: with a step of 0.02, a frame of 0.05 runs two steps and leaves
  // 0.01. The small tolerance keeps a sum that rounding left just under a step from losing it.
  while (fixedAccumulator_ >= t.fixedDeltaTime - 1e-7f) {
    fixedAccumulator_ -= t.fixedDeltaTime;
    t.inFixedStep = true;
    const float frameDelta = t.deltaTime;
    // Code reading the delta time inside a fixed step sees the step length; the frame's own value
    // is put back afterwards.
    t.deltaTime = t.fixedDeltaTime;
    RunStarts();
    ForEachBehaviour(kCallsFixedUpdate, [](Component& c) { c.FixedUpdate(); });
    hooks_[static_cast<std::size_t>(FramePhase::FixedUpdate)].Invoke(t.fixedDeltaTime);
    t.deltaTime = frameDelta;
    t.inFixedStep = false;
  }

  // Needed again, since a short frame may run no fixed step and FixedUpdate may have enabled new
  // components.
  RunStarts();
  ForEachBehaviour(kCallsUpdate, [](Component& c) { c.Update(); });
  hooks_[static_cast<std::size_t>(FramePhase::Update)].Invoke(scaled);
  routines_.Advance(scaled, unscaledSeconds, false);
  ForEachBehaviour(kCallsLateUpdate, [](Component& c) { c.LateUpdate(); });
  hooks_[static_cast<std::size_t>(FramePhase::LateUpdate)].Invoke(scaled);
  hooks_[static_cast<std::size_t>(FramePhase::LateTweens)].Invoke(scaled);
  hooks_[static_cast<std::size_t>(FramePhase::Render)].Invoke(unscaledSeconds);
  routines_.Advance(scaled, unscaledSeconds, true);
  // Runs after Render, so objects scheduled for destruction this frame are still there for its
  // hooks, while EndOfFrame hooks see the world without them.
  RunDestroys();
  hooks_[static_cast<std::size_t>(FramePhase::EndOfFrame)].Invoke(unscaledSeconds);
  inFrame_ = false;
}

// --- application notifications ---------------------------------------------------------------

void Engine::ForEachAwake(const std::function<void(Component&)>& fn) {
  // Collected before the first call, so a callback that adds nodes does not disturb the walk.
  std::vector<Component*> all;
  std::function<void(Node&)> collect = [&](Node& n) {
    for (std::size_t i = 0; i < n.ComponentCount(); ++i) {
      Component* c = n.ComponentAt(i);
      if (c->IsAwake() && !c->destroyed_ && n.ActiveInHierarchy()) all.push_back(c);
    }
    for (std::size_t i = 0; i < n.ChildCount(); ++i) collect(*n.Child(i));
  };
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    if (!scene) continue;
    for (std::size_t i = 0; i < scene->RootCount(); ++i) collect(*scene->RootAt(i));
  }
  for (Component* c : all) fn(*c);
}

void Engine::NotifyPause(bool paused) {
  // Components hear the news before subscribers of the delegate; focus and quit keep the same
  // order.
  ForEachAwake([&](Component& c) { c.OnApplicationPause(paused); });
  applicationPause.Invoke(paused);
}

void Engine::NotifyFocus(bool focused) {
  ForEachAwake([&](Component& c) { c.OnApplicationFocus(focused); });
  applicationFocus.Invoke(focused);
}

void Engine::NotifyQuit() {
  ForEachAwake([&](Component& c) { c.OnApplicationQuit(); });
  applicationQuit.Invoke();
}

}  // namespace engine
