#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Trackable.h"

namespace engine {

template <typename Signature>
class Delegate;

// A multicast callback list.
// - Handlers run in the order they were added; the same handler may be added twice.
// - Add returns the subscription's Connection: it ends when the connection is destroyed or
//   disconnected. A bound member function can also be removed by the same (object, method)
//   pair; removal takes the most recently added match, as a C# `-=` does.
// - A handler bound to a Trackable object is never called once the object is gone; it is dropped
//   at the next invocation.
// - Handlers added during an invocation run from the next invocation on; handlers removed during
//   an invocation are not called for the rest of it (InvokeSnapshot is the exception).
template <typename... Args>
class Delegate<void(Args...)> {
 public:
  using Function = std::function<void(Args...)>;

  Delegate() = default;
  Delegate(const Delegate&) = delete;
  Delegate& operator=(const Delegate&) = delete;
  Delegate(Delegate&&) noexcept = default;
  Delegate& operator=(Delegate&&) noexcept = default;

  Connection Add(Function fn) { return Push(std::move(fn), {}, false, nullptr, {}); }

  template <typename T>
  Connection Add(T* object, void (T::*method)(Args...)) {
    return AddBound(object, method, [object, method](Args... args) {
      (object->*method)(std::forward<Args>(args)...);
    });
  }

  // fn runs in place of object's method (with converted arguments, say): Remove(object, method)
  // finds it, and a Trackable object that is gone is not called.
  template <typename T, typename M>
  Connection AddBound(T* object, M T::*method, Function fn) {
    std::weak_ptr<const void> owner;
    bool tracked = false;
    if constexpr (std::is_base_of_v<Trackable, T>) {
      owner = object->LifeToken();
      tracked = true;
    }
    return Push(std::move(fn), std::move(owner), tracked, object, KeyOf(method));
  }

  template <typename T, typename M>
  bool Remove(T* object, M T::*method) {
    const MethodKey key = KeyOf(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      Entry& e = **it;
      if (!e.removed && e.object == object && e.method == key) {
        e.removed = true;
        if (depth_ == 0) entries_.erase(std::prev(it.base()));
        return true;
      }
    }
    return false;
  }

  void Clear() {
    for (auto& e : entries_) e->removed = true;
    if (depth_ == 0) entries_.clear();
  }

  // Number of live handlers.
  std::size_t Count() const {
    std::size_t n = 0;
    for (const auto& e : entries_) n += e->Alive() ? 1 : 0;
    return n;
  }
  bool Empty() const { return Count() == 0; }
  explicit operator bool() const { return !Empty(); }

  // The empty case stays small enough to be inlined where a list is invoked often and rarely
  // has handlers (a visitor's tick).
  void Invoke(Args... args) {
    if (!entries_.empty()) InvokeEntries(args...);
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  // Calls every handler that is live when the call starts, even one removed meanwhile (a
  // handler whose Trackable object is gone is still skipped). This is the event center's rule:
  // a broadcast in progress is not changed by the listeners it calls.
  void InvokeSnapshot(Args... args) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    snapshot.reserve(entries_.size());
    for (const auto& e : entries_) {
      if (e->Alive()) snapshot.push_back(e);
    }
    ++depth_;
    struct Leave {
      Delegate& d;
      ~Leave() {
        if (--d.depth_ == 0) d.Compact();
      }
    } leave{*this};
    for (const auto& e : snapshot) {
      if (!e->OwnerGone()) e->fn(args...);
    }
  }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

  // Kept out of line: Invoke is inlined where it is called often with no handlers.
  [[gnu::noinline]] void InvokeEntries(Args... args) {
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
      // No copy of the owner: while the list is being invoked nothing erases an entry
      // (removals only mark it), and the entry lives on the heap, so it stays put even when a
      // handler adds to the list. A visitor's tick runs this for every mover every tick.
      Entry& e = *entries_[i];
      if (e.Alive()) e.fn(args...);
    }
    if (--depth_ == 0) Compact();
  }

  struct Entry : detail::SlotState {
    Function fn;
    std::weak_ptr<const void> owner;
    bool tracked = false;
    const void* object = nullptr;
    MethodKey method{};
    bool OwnerGone() const { return tracked && owner.expired(); }
    bool Alive() const { return !removed && !OwnerGone(); }
  };

  template <typename M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer larger than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  Connection Push(Function fn, std::weak_ptr<const void> owner, bool tracked, const void* object,
                  MethodKey method) {
    // Subscriptions that end without an invocation in between are dropped here, now and then,
    // so a list that is rarely invoked does not grow without bound.
    if (depth_ == 0 && entries_.size() >= compactAt_) {
      Compact();
      compactAt_ = std::max<std::size_t>(kFirstCompact, 2 * entries_.size());
    }
    auto e = std::make_shared<Entry>();
    e->fn = std::move(fn);
    e->owner = std::move(owner);
    e->tracked = tracked;
    e->object = object;
    e->method = method;
    Connection connection{std::weak_ptr<detail::SlotState>(e)};
    entries_.push_back(std::move(e));
    return connection;
  }

  void Compact() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->Alive(); });
  }

  static constexpr std::size_t kFirstCompact = 16;
  std::vector<std::shared_ptr<Entry>> entries_;
  std::size_t compactAt_ = kFirstCompact;
  int depth_ = 0;
};

}  // namespace engine
