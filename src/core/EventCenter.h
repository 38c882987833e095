#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/EventCenterExceptions.h"
#include "engine/core/Delegate.h"
#include "engine/core/Trackable.h"

namespace Orvane {

namespace detail {
// Readable names of argument types for the signature messages ("Callback<int,bool>").
std::string CallbackTypeName(const std::type_info& type);
}  // namespace detail

// The process-wide publish/subscribe bus of visual happenings. Every listener of one event has
// the same callback kind: its argument types after dropping const and references, so a listener
// taking `const std::string&` and a broadcast of a std::string agree. Broadcasts call the
// listeners synchronously, in subscription order; a listener added or removed during a
// broadcast does not change the broadcast in progress. A listener bound to a destroyed
// engine::Trackable object (or to an expired owner) is skipped and dropped instead of being
// called. Signature mismatches throw ListenerException or BroadcastException, leaving the table
// as it was. Main thread only.
class EventCenter {
 public:
  template <typename... Args, typename T>
  static engine::DelegateToken AddListener(EGameEvent eventType, T* object,
                                           void (T::*method)(Args...)) {
    std::weak_ptr<const void> owner;
    bool tracked = false;
    if constexpr (std::is_base_of_v<engine::Trackable, T>) {
      owner = object->LifeToken();
      tracked = true;
    }
    return Add<std::remove_cvref_t<Args>...>(
        eventType,
        [object, method](const std::remove_cvref_t<Args>&... args) { (object->*method)(args...); },
        object, KeyOf(method), std::move(owner), tracked);
  }

  // A callable listener; name its argument types: AddListener<int, bool>(event, fn). Remove it
  // with the returned token. With `owner`, it lives only as long as the owner.
  template <typename... Args>
  static engine::DelegateToken AddListener(
      EGameEvent eventType, std::type_identity_t<std::function<void(const Args&...)>> fn,
      std::weak_ptr<const void> owner = {}) {
    const std::weak_ptr<const void> none;
    const bool tracked = owner.owner_before(none) || none.owner_before(owner);
    return Add<std::remove_cvref_t<Args>...>(eventType, std::move(fn), nullptr, MethodKey{},
                                             std::move(owner), tracked);
  }

  // Removes the most recent subscription of (object, method).
  template <typename... Args, typename T>
  static void RemoveListener(EGameEvent eventType, T* object, void (T::*method)(Args...)) {
    const MethodKey key = KeyOf(method);
    const void* target = object;
    Remove<std::remove_cvref_t<Args>...>(
        eventType, [&](const auto& l) { return l.object == target && l.method == key; });
  }

  template <typename... Args>
  static void RemoveListener(EGameEvent eventType, engine::DelegateToken token) {
    Remove<std::remove_cvref_t<Args>...>(eventType,
                                         [&](const auto& l) { return l.token == token; });
  }

  template <typename... Args>
  static void Broadcast(EGameEvent eventType, const Args&... args) {
    using List = ListenerList<std::remove_cvref_t<Args>...>;
    auto it = Table().find(eventType);
    if (it == Table().end()) return;
    if (it->second.kind != std::type_index(typeid(List))) {
      throw BroadcastException("Broadcasting message \"" + std::string(EGameEventName(eventType)) +
                               "\" but listeners have a different signature than the "
                               "broadcaster.");
    }
    // A snapshot: listeners that subscribe or unsubscribe now affect the next broadcast.
    const auto snapshot = static_cast<List*>(it->second.list.get())->items;
    bool sawGone = false;
    for (const auto& listener : snapshot) {
      if (listener->Gone()) {
        sawGone = true;
        continue;
      }
      listener->fn(args...);
    }
    if (sawGone) DropGone<List>(eventType);
  }

  static bool HasEntry(EGameEvent eventType) { return Table().count(eventType) > 0; }
  // Listeners currently subscribed to the event (gone owners included until the next broadcast).
  static std::size_t ListenerCount(EGameEvent eventType);
  // Drops every subscription (process teardown and tests).
  static void Clear() { Table().clear(); }

 private:
  using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

  template <typename... D>
  struct Listener {
    std::function<void(const D&...)> fn;
    const void* object = nullptr;
    MethodKey method{};
    engine::DelegateToken token = 0;
    std::weak_ptr<const void> owner;
    bool tracked = false;
    bool Gone() const { return tracked && owner.expired(); }
  };

  template <typename... D>
  struct ListenerList {
    std::vector<std::shared_ptr<Listener<D...>>> items;
  };

  struct Entry {
    std::type_index kind;
    std::string kindName;
    std::shared_ptr<void> list;
    std::function<std::size_t()> count;
  };

  static std::map<EGameEvent, Entry>& Table();
  static engine::DelegateToken NextToken();

  template <typename M>
  static MethodKey KeyOf(M method) {
    static_assert(sizeof(M) <= sizeof(MethodKey), "member pointer larger than expected");
    MethodKey key{};
    std::memcpy(key.data(), &method, sizeof(M));
    return key;
  }

  template <typename... D>
  static std::string KindName() {
    if constexpr (sizeof...(D) == 0) {
      return "Callback";
    } else {
      std::string name = "Callback<";
      bool first = true;
      ((name += (first ? "" : ","), name += detail::CallbackTypeName(typeid(D)), first = false),
       ...);
      return name + ">";
    }
  }

  template <typename... D>
  static engine::DelegateToken Add(EGameEvent eventType,
                                   std::type_identity_t<std::function<void(const D&...)>> fn,
                                   const void* object, MethodKey method,
                                   std::weak_ptr<const void> owner, bool tracked) {
    using List = ListenerList<D...>;
    auto& table = Table();
    auto it = table.find(eventType);
    if (it != table.end() && it->second.kind != std::type_index(typeid(List))) {
      throw ListenerException(
          "Attempting to add listener with inconsistent signature for event type " +
          std::string(EGameEventName(eventType)) + ". Current listeners have type " +
          it->second.kindName + " and listener being added has type " + KindName<D...>());
    }
    if (it == table.end()) {
      auto list = std::make_shared<List>();
      List* raw = list.get();
      it = table
               .emplace(eventType, Entry{std::type_index(typeid(List)), KindName<D...>(),
                                         std::move(list), [raw] { return raw->items.size(); }})
               .first;
    }
    auto listener = std::make_shared<Listener<D...>>();
    listener->fn = std::move(fn);
    listener->object = object;
    listener->method = method;
    listener->token = NextToken();
    listener->owner = std::move(owner);
    listener->tracked = tracked;
    static_cast<List*>(it->second.list.get())->items.push_back(listener);
    return listener->token;
  }

  template <typename... D, typename Match>
  static void Remove(EGameEvent eventType, Match match) {
    using List = ListenerList<D...>;
    auto& table = Table();
    auto it = table.find(eventType);
    const std::string name(EGameEventName(eventType));
    if (it == table.end()) {
      throw ListenerException("Attempting to remove listener for type \"" + name +
                              "\" but Messenger doesn't know about this event type.");
    }
    if (!it->second.list || it->second.count() == 0) {
      throw ListenerException("Attempting to remove listener with for event type \"" + name +
                              "\" but current listener is null.");
    }
    if (it->second.kind != std::type_index(typeid(List))) {
      throw ListenerException(
          "Attempting to remove listener with inconsistent signature for event type " + name +
          ". Current listeners have type " + it->second.kindName +
          " and listener being removed has type " + KindName<D...>());
    }
    auto& items = static_cast<List*>(it->second.list.get())->items;
    for (auto r = items.rbegin(); r != items.rend(); ++r) {
      if (match(**r)) {
        items.erase(std::prev(r.base()));
        break;
      }
    }
    if (items.empty()) table.erase(it);
  }

  template <typename List>
  static void DropGone(EGameEvent eventType) {
    auto it = Table().find(eventType);
    if (it == Table().end() || it->second.kind != std::type_index(typeid(List))) return;
    auto& items = static_cast<List*>(it->second.list.get())->items;
    std::erase_if(items, [](const auto& l) { return l->Gone(); });
    if (items.empty()) Table().erase(it);
  }
};

}  // namespace Orvane
