/*
 * Keeps routines in a list and resumes each one when its wait is over. Start runs a routine to its
 * first wait and arms it; Advance then checks the owner and the kind of wait, resumes what is
 * ready and arms it again. Stop requests set a flag, because they can come from inside a running
 * routine. Finished and stopped entries are erased once depth_, which counts nested Start and
 * Advance calls, is back at zero.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Takes its arguments by value, so the coroutine frame holds its own fn until the wait ends.
Routine DelayRoutine(float seconds, bool realtime, std::function<void()> fn) {
  if (realtime)
    co_await WaitForSecondsRealtime(seconds);
  else
    co_await WaitForSeconds(seconds);
  fn();
}
}  // namespace

bool RoutineScheduler::OwnerOk(const Entry& e) const {
  if (e.stopped) return false;
  // An empty weak_ptr also reports expired, so tracked tells an owner that died from no owner at
  // all.
  if (e.owner.tracked && e.owner.token.expired()) return false;
  if (e.owner.active && !e.owner.active()) return false;
  return true;
}

namespace {
// Rounding of summed float frame times must not cost a whole extra frame.
constexpr float kWaitEpsilon = 1e-5f;

bool SafeResume(Routine& routine) {
  try {
    routine.Resume();
    return true;
  } catch (const std::exception& e) {
    Log::Error(std::string("a routine failed and was stopped: ") + e.what());
  } catch (...) {
    Log::Error("a routine failed and was stopped");
  }
  return false;
}
}  // namespace

// Records both frame and pass, since end-of-frame waits compare the pass and the others the frame.
// remaining is set afresh, so the overshoot of the last wait is not carried over.
void RoutineScheduler::Arm(Entry& e) {
  const RoutineWait& w = e.routine.Wait();
  e.remaining = w.seconds;
  e.armedFrame = Time::FrameCount();
  e.armedPass = pass_;
}

RoutineHandle RoutineScheduler::Start(Routine routine, Owner owner) {
  auto e = std::make_unique<Entry>();
  e->id = ++next_;
  e->routine = std::move(routine);
  e->owner = std::move(owner);
  Entry* raw = e.get();
  const RoutineHandle id = e->id;
  entries_.push_back(std::move(e));
  ++depth_;
  if (!SafeResume(raw->routine)) raw->stopped = true;
  --depth_;
  if (!raw->routine.Done() && !raw->stopped) Arm(*raw);
  // At a deeper level an outer Start or Advance still holds a reference to an entry, so erasing is
  // left to the outermost call.
  if (depth_ == 0) {
    std::erase_if(entries_, [](const auto& p) { return p->routine.Done() || p->stopped; });
  }
  return id;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& e : entries_)
    if (e->id == handle) e->stopped = true;
}

void RoutineScheduler::StopOwnedBy(const std::weak_ptr<const void>& token) {
  // Neither token ordering before the other means they share a control block, a test that still
  // works after the owner has died.
  for (auto& e : entries_)
    if (e->owner.tracked && !e->owner.token.owner_before(token) &&
        !token.owner_before(e->owner.token))
      e->stopped = true;
}

RoutineHandle RoutineScheduler::Delay(float seconds, std::function<void()> fn, Owner owner,
                                      bool realtime) {
  return Start(DelayRoutine(seconds, realtime, std::move(fn)), std::move(owner));
}

void RoutineScheduler::Advance(float deltaTime, float unscaledDeltaTime, bool endOfFrame) {
  ++depth_;
  ++pass_;
  const std::int64_t frame = Time::FrameCount();
  // Routines started during this pass wait for the next one: they already ran to their wait.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Entries are held by pointer, so e stays valid when a resumed routine starts another and
    // entries_ grows.
    Entry& e = *entries_[i];
    if (e.routine.Done()) continue;
    if (!OwnerOk(e)) {
      e.stopped = true;
      continue;
    }
    const RoutineWait& w = e.routine.Wait();
    const bool isEnd = w.kind == RoutineWait::Kind::EndOfFrame;
    if (isEnd != endOfFrame) continue;
    // A wait that began in this frame (or, for the end of the frame, in this pass) is for later.
    if (isEnd ? e.armedPass == pass_ : e.armedFrame == frame) continue;
    bool ready = false;
    switch (w.kind) {
      case RoutineWait::Kind::NextFrame:
      case RoutineWait::Kind::EndOfFrame:
        ready = true;
        break;
      case RoutineWait::Kind::Seconds:
        // A 0.05 s wait with 0.02 s frames goes 0.03, 0.01, -0.01 and resumes on the third counted
        // frame.
        e.remaining -= deltaTime;
        ready = e.remaining <= kWaitEpsilon;
        break;
      case RoutineWait::Kind::RealtimeSeconds:
        e.remaining -= unscaledDeltaTime;
        ready = e.remaining <= kWaitEpsilon;
        break;
      case RoutineWait::Kind::Until:
        ready = !w.condition || w.condition();
        break;
    }
    if (!ready) continue;
    if (!SafeResume(e.routine)) {
      e.stopped = true;
      continue;
    }
    if (!e.routine.Done()) Arm(e);
  }
  if (--depth_ == 0) {
    std::erase_if(entries_, [](const auto& p) { return p->routine.Done() || p->stopped; });
  }
}

std::size_t RoutineScheduler::Count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(),
                    [](const auto& p) { return !p->routine.Done() && !p->stopped; }));
}

void RoutineScheduler::Clear() {
  for (auto& e : entries_) e->stopped = true;
  if (depth_ == 0) entries_.clear();
}

}  // namespace engine
