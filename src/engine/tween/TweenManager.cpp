#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/runtime/Engine.h"
#include "engine/time/Time.h"

namespace engine::tween {
namespace {

struct CurrentSlot {
  std::unique_ptr<TweenManager> manager;
  Engine* engine = nullptr;
  std::weak_ptr<const void> engineAlive;
};

CurrentSlot& Slot() {
  static CurrentSlot slot;
  return slot;
}

// A frame hook of a manager. The engine keeps its hooks until it is destroyed, so the token it
// holds expires with the engine and tells Current() that the manager's engine is gone.
struct Hook {
  TweenManager* manager;
  UpdateType type;
  std::shared_ptr<const char> engineAlive;
  void operator()(float dt) const { manager->Advance(type, dt, Time::UnscaledDeltaTime()); }
};

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(&engine) {
  auto alive = std::make_shared<const char>('\0');
  engineAlive_ = alive;
  hooks_ += engine.AddFrameHook(FramePhase::Update, Hook{this, UpdateType::Normal, alive});
  hooks_ += engine.AddFrameHook(FramePhase::LateTweens, Hook{this, UpdateType::Late, alive});
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() {
  CurrentSlot& slot = Slot();
  Engine* engine = Engine::TryCurrent();
  const bool valid =
      slot.manager && slot.engine == engine && (engine == nullptr || !slot.engineAlive.expired());
  if (!valid) {
    slot.manager.reset();
    slot.manager =
        engine ? std::make_unique<TweenManager>(*engine) : std::make_unique<TweenManager>();
    slot.engine = engine;
    slot.engineAlive = slot.manager->engineAlive_;
  }
  return *slot.manager;
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
  tweens_.push_back(core);
  return Tween(std::move(core));
}

void TweenManager::Advance(UpdateType type, float scaledSeconds, float unscaledSeconds) {
  ++depth_;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    {
      const TweenCore& c = *tweens_[i];
      if (c.killed || c.parent != nullptr || c.updateType != type) continue;
    }
    // A copy: a callback may add tweens (growing the vector) or drop other owners.
    std::shared_ptr<TweenCore> t = tweens_[i];
    const float dt = (t->ignoreTimeScale ? unscaledSeconds : scaledSeconds) * t->timeScale;
    t->Advance(dt);
  }
  if (--depth_ == 0) Prune();
}

void TweenManager::Prune() {
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
    return t->killed || t->parent != nullptr || !t->TargetAlive();
  });
}

int TweenManager::Kill(const void* target, bool complete) {
  int killed = 0;
  ++depth_;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Only a tween that is killed is copied (its callbacks may change the list): a kill looks
    // at every tween, and copying each would count every owner up and down.
    {
      const TweenCore& c = *tweens_[i];
      if (c.killed || c.parent != nullptr || !c.Involves(target)) continue;
    }
    std::shared_ptr<TweenCore> t = tweens_[i];
    t->Kill(complete);
    ++killed;
  }
  if (--depth_ == 0) Prune();
  return killed;
}

void TweenManager::KillAll(bool complete) {
  ++depth_;
  const std::size_t n = tweens_.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::shared_ptr<TweenCore> t = tweens_[i];
    if (t->parent == nullptr) t->Kill(complete);
  }
  if (--depth_ == 0) Prune();
}

std::size_t TweenManager::CountOf(const void* target) const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [target](const std::shared_ptr<TweenCore>& t) {
        return !t->killed && t->parent == nullptr && t->TargetAlive() && t->Involves(target);
      }));
}

std::size_t TweenManager::ActiveCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<TweenCore>& t) {
        return !t->killed && t->parent == nullptr && t->TargetAlive();
      }));
}

}  // namespace engine::tween
