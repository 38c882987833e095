#include "engine/scene/Component.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!node_ || !node_->IsLive() || destroyed_) return;
  Engine* engine = Engine::TryCurrent();
  if (enabled && awake_ && node_->ActiveInHierarchy() && !onEnableCalled_) {
    onEnableCalled_ = true;
    OnEnable();
    if (engine) engine->OnComponentEnabled(this);
  } else if (!enabled && onEnableCalled_) {
    onEnableCalled_ = false;
    if (engine) engine->OnComponentDisabled(this);
    OnDisable();
  }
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

RoutineHandle Component::StartCoroutine(Routine routine) {
  return Engine::Current().Routines().Start(std::move(routine), OwnerOf(this));
}

void Component::StopCoroutine(RoutineHandle handle) { Engine::Current().Routines().Stop(handle); }

void Component::StopAllCoroutines() { Engine::Current().Routines().StopOwnedBy(LifeToken()); }

void Component::Invoke(std::function<void()> fn, float seconds) {
  Engine::Current().Routines().Delay(seconds, std::move(fn), OwnerOf(this));
}

void Component::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  if (Engine* engine = Engine::TryCurrent()) engine->ScheduleDestroy(component);
}

}  // namespace engine
