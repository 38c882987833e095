#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

SequenceCore::SequenceCore() { ease = Ease::Linear; }

float SequenceCore::Span(const TweenCore& t) {
  return t.delay + t.duration * static_cast<float>(std::max(t.loops, 1));
}

bool SequenceCore::Place(float at, const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween.get() == this || tween->killed) return false;
  if (started || tween->started || tween->parent != nullptr || tween->speedBased) {
    Log::Error(
        "Sequence: a tween can join a sequence only before either starts, once, and not "
        "speed-based");
    return false;
  }
  tween->parent = this;
  tween->autoKill = false;
  items_.push_back({at, tween, nullptr});
  lastStart_ = at;
  end_ = std::max(end_, at + Span(*tween));
  duration = end_;
  return true;
}

void SequenceCore::PlaceCallback(float at, std::function<void()> fn) {
  items_.push_back({at, nullptr, std::move(fn)});
  end_ = std::max(end_, at);
  duration = end_;
}

void SequenceCore::Extend(float seconds) {
  end_ += std::max(seconds, 0.0f);
  duration = end_;
}

bool SequenceCore::Involves(const void* id) const {
  if (TweenCore::Involves(id)) return true;
  return std::any_of(items_.begin(), items_.end(), [id](const Item& i) {
    return i.tween && !i.tween->killed && i.tween->Involves(id);
  });
}

void SequenceCore::Render(float eased, int loopIndex) {
  const float time = eased * LoopDuration();
  const bool forward = loopType == LoopType::Restart || loopIndex % 2 == 0;
  // A new loop starts again from 0 after rewinding what the last one changed.
  if (loopIndex != lastLoop_ && loopType == LoopType::Restart) Rewind();
  lastLoop_ = loopIndex;
  const auto keep = shared_from_this();
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    if (item.callback) {
      if (forward && lastTime_ < item.at && item.at <= time) {
        auto fn = item.callback;
        fn();
        if (killed) return;
      }
      continue;
    }
    TweenCore& t = *item.tween;
    if (t.killed || !t.TargetAlive()) continue;
    const float local = time - item.at;
    if (local < 0.0f && !t.started) continue;
    if (local < t.delay) {
      if (t.started) t.Goto(0.0f);
      continue;
    }
    const float inner =
        std::min(local - t.delay, t.duration * static_cast<float>(std::max(t.loops, 1)));
    t.Goto(inner);
    if (killed) return;
  }
  lastTime_ = time;
}

void SequenceCore::Rewind() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it)
    if (it->tween && !it->tween->killed && it->tween->started) it->tween->Goto(0.0f);
  lastTime_ = -1.0f;
  lastLoop_ = 0;
}

Sequence::Sequence() : Tween(TweenManager::Current().Add(std::make_shared<SequenceCore>())) {}

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

SequenceCore* Sequence::Seq() const {
  return Live() ? static_cast<SequenceCore*>(Live()) : nullptr;
}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* s = Seq()) s->Place(s->End(), tween.Core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto* s = Seq()) s->Place(s->LastStart(), tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto* s = Seq()) s->Place(std::max(atSeconds, 0.0f), tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* s = Seq()) s->Extend(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto* s = Seq()) s->PlaceCallback(s->End(), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (auto* s = Seq()) s->PlaceCallback(std::max(atSeconds, 0.0f), std::move(fn));
  return *this;
}

}  // namespace engine::tween
