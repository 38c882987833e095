#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Trackable.h"

namespace engine {

using DelegateToken = std::uint64_t;

template <typename Signature>
class Delegate;

// A multicast callback list.
// - Handlers run in the order they were added; the same handler may be added twice.
// - A bound member function is removed by the same (object, method) pair; a lambda by the token
//   that Add returned. Removal takes the most recently added match, as a C# `-=` does.
// - A handler whose owner (a Trackable object, or the weak owner given to Add) is gone is never
//   called again; it is dropped at the next invocation.
// - Handlers added during an invocation run from the next invocation on; handlers removed during
//   an invocation are not called for the rest of it.
template <typename... Args>
class Delegate<void(Args...)> {
 public:
  using Function = std::function<void(Args...)>;

  Delegate() = default;
  Delegate(const Delegate&) = delete;
  Delegate& operator=(const Delegate&) = delete;
  Delegate(Delegate&&) noexcept = default;
  Delegate& operator=(Delegate&&) noexcept = default;

  DelegateToken Add(Function fn) { return Push(std::move(fn), {}, false, nullptr, {}); }

  // The handler lives as long as `owner`.
  DelegateToken Add(Function fn, std::weak_ptr<const void> owner) {
    return Push(std::move(fn), std::move(owner), true, nullptr, {});
  }

  template <typename T>
  DelegateToken Add(T* object, void (T::*method)(Args...)) {
    std::weak_ptr<const void> owner;
    bool tracked = false;
    if constexpr (std::is_base_of_v<Trackable, T>) {
      owner = object->LifeToken();
      tracked = true;
    }
    return Push([object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); },
                std::move(owner), tracked, object, KeyOf(method));
  }

  template <typename T>
  bool Remove(T* object, void (T::*method)(Args...)) {
    const MethodKey key = KeyOf(method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      Entry& e = **it;
      if (!e.removed && e.object == object && e.method == key) {
        Erase(std::prev(it.base()));
        return true;
      }
    }
    return false;
  }

  bool Remove(DelegateToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!(*it)->removed && (*it)->token == token) {
        Erase(it);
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

  void Invoke(Args... args) {
    if (entries_.empty()) return;
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
      std::shared_ptr<Entry> e = entries_[i];  // keeps the callable alive while it runs
      if (e->Alive()) e->fn(args...);
    }
    if (--depth_ == 0) Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

  struct Entry {
    DelegateToken token = 0;
    Function fn;
    std::weak_ptr<const void> owner;
    bool tracked = false;
    bool removed = false;
    const void* object = nullptr;
    MethodKey method{};
    bool Alive() const { return !removed && (!tracked || !owner.expired()); }
  };

  template <typename M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer larger than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  DelegateToken Push(Function fn, std::weak_ptr<const void> owner, bool tracked, const void* object,
                     MethodKey method) {
    auto e = std::make_shared<Entry>();
    e->token = ++nextToken_;
    e->fn = std::move(fn);
    e->owner = std::move(owner);
    e->tracked = tracked;
    e->object = object;
    e->method = method;
    entries_.push_back(std::move(e));
    return nextToken_;
  }

  void Erase(typename std::vector<std::shared_ptr<Entry>>::iterator it) {
    (*it)->removed = true;
    if (depth_ == 0) entries_.erase(it);
  }

  void Compact() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->Alive(); });
  }

  std::vector<std::shared_ptr<Entry>> entries_;
  DelegateToken nextToken_ = 0;
  int depth_ = 0;
};

}  // namespace engine
