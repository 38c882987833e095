#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// What a suspended routine waits for before the engine resumes it.
struct RoutineWait {
  enum class Kind { NextFrame, EndOfFrame, Seconds, RealtimeSeconds, Until };
  Kind kind = Kind::NextFrame;
  float seconds = 0.0f;
  std::function<bool()> condition;
};

// A frame-resumed routine written as a C++20 coroutine:
//
//   engine::Routine Loading() {
//     co_await engine::NextFrame();           // resume in the next frame's routine phase
//     co_await engine::WaitForSeconds(0.5f);  // game time (follows the time scale)
//     co_await engine::EndOfFrame();          // resume after this frame's render
//   }
//
// Start it with Component::StartCoroutine or Engine::StartRoutine.
class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  // Runs to the next wait; rethrows what the routine threw.
  void Resume();
  const RoutineWait& Wait() const { return handle_.promise().wait; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() {
  return {RoutineWait{RoutineWait::Kind::NextFrame, 0, {}}};
}
inline detail::WaitAwaiter EndOfFrame() {
  return {RoutineWait{RoutineWait::Kind::EndOfFrame, 0, {}}};
}
inline detail::WaitAwaiter WaitForSeconds(float s) {
  return {RoutineWait{RoutineWait::Kind::Seconds, s, {}}};
}
inline detail::WaitAwaiter WaitForSecondsRealtime(float s) {
  return {RoutineWait{RoutineWait::Kind::RealtimeSeconds, s, {}}};
}
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

using RoutineHandle = std::uint64_t;

}  // namespace engine
