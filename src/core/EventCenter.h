#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "core/EGameEvent.h"
#include "core/EventCenterExceptions.h"
#include "engine/core/Delegate.h"

namespace Orvane {

namespace detail {
// Readable names of argument types for the signature messages ("Callback<int,bool>").
std::string CallbackTypeName(const std::type_info& type);
}  // namespace detail

// The process-wide publish/subscribe bus of visual happenings. Every listener of one event has
// the same callback kind: its argument types after dropping const and references, so a listener
// taking `const std::string&` and a broadcast of a std::string agree. Each event's listeners are
// an engine::Delegate: AddListener returns the subscription's connection, which ends it when
// destroyed; RemoveListener(event, object, method) ends the latest subscription of that pair.
// Broadcasts call the listeners synchronously, in subscription order; a listener added or
// removed during a broadcast does not change the broadcast in progress, but a listener bound to
// a destroyed engine::Trackable object is never called. An event keeps its entry (and its kind)
// while it has listeners. Signature mismatches throw ListenerException or BroadcastException,
// leaving the table as it was. Main thread only.
class EventCenter {
 public:
  template <typename... Args, typename T>
  static engine::Connection AddListener(EGameEvent eventType, T* object,
                                        void (T::*method)(Args...)) {
    return ListFor<std::remove_cvref_t<Args>...>(eventType).listeners.AddBound(
        object, method,
        [object, method](const std::remove_cvref_t<Args>&... args) { (object->*method)(args...); });
  }

  // A callable listener; name its argument types: AddListener<int, bool>(event, fn).
  template <typename... Args>
  static engine::Connection AddListener(
      EGameEvent eventType, std::type_identity_t<std::function<void(const Args&...)>> fn) {
    return ListFor<std::remove_cvref_t<Args>...>(eventType).listeners.Add(std::move(fn));
  }

  // Removes the most recent subscription of (object, method).
  template <typename... Args, typename T>
  static void RemoveListener(EGameEvent eventType, T* object, void (T::*method)(Args...)) {
    using List = ListenerList<std::remove_cvref_t<Args>...>;
    auto& table = Table();
    auto it = table.find(eventType);
    const std::string name(EGameEventName(eventType));
    if (it == table.end()) {
      throw ListenerException("Attempting to remove listener for type \"" + name +
                              "\" but Messenger doesn't know about this event type.");
    }
    if (it->second.list->Count() == 0) {
      throw ListenerException("Attempting to remove listener with for event type \"" + name +
                              "\" but current listener is null.");
    }
    if (it->second.kind != std::type_index(typeid(List))) {
      throw ListenerException(
          "Attempting to remove listener with inconsistent signature for event type " + name +
          ". Current listeners have type " + it->second.kindName +
          " and listener being removed has type " + KindName<std::remove_cvref_t<Args>...>());
    }
    static_cast<List&>(*it->second.list).listeners.Remove(object, method);
    if (it->second.list->Count() == 0) table.erase(it);
  }

  template <typename... Args>
  static void Broadcast(EGameEvent eventType, const Args&... args) {
    using List = ListenerList<std::remove_cvref_t<Args>...>;
    auto& table = Table();
    auto it = table.find(eventType);
    if (it == table.end()) return;
    if (it->second.list->Count() == 0) {
      // Every listener has left: the event has no entry any more.
      table.erase(it);
      return;
    }
    if (it->second.kind != std::type_index(typeid(List))) {
      throw BroadcastException("Broadcasting message \"" + std::string(EGameEventName(eventType)) +
                               "\" but listeners have a different signature than the "
                               "broadcaster.");
    }
    // Held here, so a listener that removes the event's last listener cannot destroy the list
    // while it is being called.
    const std::shared_ptr<ListBase> held = it->second.list;
    static_cast<List&>(*held).listeners.InvokeSnapshot(args...);
    auto after = table.find(eventType);
    if (after != table.end() && after->second.list == held && held->Count() == 0) {
      table.erase(after);
    }
  }

  // The event has an entry with at least one listener; an entry whose listeners have all left
  // (connections ended, objects destroyed) counts as none and goes at the next call that meets
  // it.
  static bool HasEntry(EGameEvent eventType) { return ListenerCount(eventType) > 0; }
  // Listeners of the event that are still subscribed and whose objects exist.
  static std::size_t ListenerCount(EGameEvent eventType);
  // Drops every subscription (process teardown and tests).
  static void Clear() { Table().clear(); }

 private:
  struct ListBase {
    virtual ~ListBase() = default;
    virtual std::size_t Count() const = 0;
  };

  template <typename... D>
  struct ListenerList : ListBase {
    engine::Delegate<void(const D&...)> listeners;
    std::size_t Count() const override { return listeners.Count(); }
  };

  struct Entry {
    std::type_index kind;
    std::string kindName;
    std::shared_ptr<ListBase> list;
  };

  static std::map<EGameEvent, Entry>& Table();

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

  // The event's listener list of kind D..., made when the event has none; throws when the
  // event's listeners are of another kind.
  template <typename... D>
  static ListenerList<D...>& ListFor(EGameEvent eventType) {
    using List = ListenerList<D...>;
    auto& table = Table();
    auto it = table.find(eventType);
    // An entry whose listeners have all left no longer fixes the event's kind.
    if (it != table.end() && it->second.list->Count() == 0) {
      table.erase(it);
      it = table.end();
    }
    if (it != table.end() && it->second.kind != std::type_index(typeid(List))) {
      throw ListenerException(
          "Attempting to add listener with inconsistent signature for event type " +
          std::string(EGameEventName(eventType)) + ". Current listeners have type " +
          it->second.kindName + " and listener being added has type " + KindName<D...>());
    }
    if (it == table.end()) {
      it = table
               .emplace(eventType, Entry{std::type_index(typeid(List)), KindName<D...>(),
                                         std::make_shared<List>()})
               .first;
    }
    return static_cast<List&>(*it->second.list);
  }
};

}  // namespace Orvane
