/*
 * Moves a component through its life: Wake, enabling and disabling, and Retire. The callbacks
 * follow from a few flags that SyncEnabled compares with the last reported state, telling the
 * engine about each change. Routines are tied to the component by its life token, which lets
 * Retire stop them together.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SyncEnabled();
}

bool Component::ShouldBeEnabled() const {
  return enabled_ && awake_ && !dying_ && !destroyed_ && node_ && node_->Running();
}

void Component::Wake() {
  if (awake_ || dying_ || destroyed_ || !node_ || !node_->Running()) return;
  awake_ = true;
  Awake();
}

void Component::SyncEnabled() {
  const bool should = ShouldBeEnabled();
  if (should == onEnableCalled_) return;
  Engine* engine = Engine::TryCurrent();
  // Recorded before the callbacks, so a nested call compares with the new state and does not
  // repeat the callback.
  onEnableCalled_ = should;
  if (should) {
    OnEnable();
    if (engine) engine->OnComponentEnabled(this);
  } else {
    if (engine) engine->OnComponentDisabled(this);
    OnDisable();
  }
}

void Component::Retire() {
  // Makes ShouldBeEnabled false, so the sync below delivers a last OnDisable before OnDestroy.
  dying_ = true;
  SyncEnabled();
  Engine* engine = Engine::TryCurrent();
  if (engine) engine->Routines().StopOwnedBy(LifeToken());
  if (destroyed_) return;
  destroyed_ = true;
  // A component that never woke gets no OnDestroy.
  if (awake_) OnDestroy();
  if (engine) engine->OnComponentGone(this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && node_ && node_->ActiveInHierarchy() && !destroyed_;
}

void Component::RegisterMessage(std::string name, std::function<void(const Value&)> handler) {
  messages_[std::move(name)] = std::move(handler);
}

bool Component::HandleMessage(std::string_view name, const Value& arg) {
  auto it = messages_.find(std::string(name));
  if (it == messages_.end()) return false;
  auto handler = it->second;  // the handler may replace itself
  handler(arg);
  return true;
}

namespace {
RoutineScheduler::Owner OwnerOf(const Component* c) {
  RoutineScheduler::Owner owner;
  owner.token = c->LifeToken();
  owner.tracked = true;
  return owner;
}
}  // namespace

bool Component::CanStartRoutine() const {
  if (node_ && node_->Running() && !dying_) return true;
  Log::Warning("a routine cannot start on a node that is not live and active: " +
               (node_ ? node_->Path() : std::string("(no node)")));
  return false;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // A refused start returns 0 as its handle.
  if (!CanStartRoutine()) return 0;
  return Engine::Current().Routines().Start(std::move(routine), OwnerOf(this));
}

void Component::StopCoroutine(RoutineHandle handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllCoroutines() { Engine::Current().Routines().StopOwnedBy(LifeToken()); }

void Component::Invoke(std::function<void()> fn, float seconds) {
  if (!CanStartRoutine()) return;
  // Uses the same owner token as coroutines, the one StopAllCoroutines passes on.
  Engine::Current().Routines().Delay(seconds, std::move(fn), OwnerOf(this));
}

void Component::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  // Makes repeated calls queue the component once; removal waits for the engine's RunDestroys.
  component->destroyPending_ = true;
  if (Engine* engine = Engine::TryCurrent()) engine->ScheduleDestroy(component);
}

}  // namespace engine
