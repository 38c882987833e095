/*
 * Plays a timeline by turning its own eased position into a Goto on each nested tween, and runs
 * callbacks whose time was just crossed. Placing an item grows the end time, which is also the
 * duration TweenCore reads once at the start. Since children are moved by Goto and not Advance,
 * their own pause state, time scale and step callbacks play no part. Killing the sequence kills
 * its children.
 */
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
  // A set parent makes the manager skip and drop the tween; autoKill is off because later loops
  // and rewinds need finished children again.
  tween->parent = this;
  tween->autoKill = false;
  items_.push_back({at, tween, nullptr});
  // Only tweens move lastStart_. After tweens of 2 and 1 seconds are appended, a joined one starts
  // at 2, even if an interval or callback came between.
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
  // A new loop starts again from 0 after rewinding what the last one changed.
  if (loopIndex != lastLoop_ && loopType == LoopType::Restart) Rewind();
  lastLoop_ = loopIndex;
  const bool backward = time < lastTime_;
  const auto keep = shared_from_this();
  // Moving backwards (a yoyo loop) visits the items latest first, so that earlier tweens of
  // the same target have the last word, as they do going forwards.
  const std::size_t n = items_.size();
  for (std::size_t k = 0; k < n; ++k) {
    Item& item = items_[backward ? n - 1 - k : k];
    if (item.callback) {
      // The range excludes the last time and includes the new one, so successive forward steps
      // fire a callback once. lastTime_ begins at -1 to let a callback at 0 fire.
      if (!backward && lastTime_ < item.at && item.at <= time) {
        auto fn = item.callback;
        fn();
        // A kill empties items_, so going on would index past its end.
        if (killed) return;
      }
      continue;
    }
    TweenCore& t = *item.tween;
    if (t.killed || !t.TargetAlive()) continue;
    const float local = time - item.at;
    if (local < t.delay) {
      // Not reached (yet, or any more): only a tween left past its start goes back to it.
      if (backward && !item.atStart && t.started) {
        t.Goto(0.0f);
        item.atStart = true;
        if (killed) return;
      }
      continue;
    }
    // The cap lands a passed child exactly on its end. For an item at 1 with delay 0.5 and
    // duration 2, time 4 gives min(2.5, 2) = 2.
    const float inner =
        std::min(local - t.delay, t.duration * static_cast<float>(std::max(t.loops, 1)));
    t.Goto(inner);
    item.atStart = false;
    if (killed) return;
  }
  lastTime_ = time;
}

void SequenceCore::Rewind() {
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    // An unstarted child is skipped, because Goto would start it and capture its start values too
    // early.
    if (it->tween && !it->tween->killed && it->tween->started) it->tween->Goto(0.0f);
    it->atStart = true;
  }
  lastTime_ = -1.0f;
  lastLoop_ = 0;
}

void SequenceCore::Release() {
  TweenCore::Release();
  // The items move to a local first, so onKill callbacks of the children find this sequence
  // already empty.
  std::vector<Item> items = std::move(items_);
  items_.clear();
  for (Item& item : items)
    if (item.tween) item.tween->Kill(false);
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
