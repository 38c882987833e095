#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
// What one handler of a delegate shares with its connection: once removed, it never runs again
// and the delegate drops it.
struct SlotState {
  bool removed = false;
};
}  // namespace detail

// The handle of one subscription, as Delegate::Add returns it. The subscription ends when the
// handle is destroyed or Disconnect is called, whichever comes first; a moved-from or default
// handle holds none. The delegate may go first: the handle then has nothing left to end.
class [[nodiscard]] Connection {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::SlotState> slot) : slot_(std::move(slot)) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  Connection(Connection&& other) noexcept : slot_(std::exchange(other.slot_, {})) {}
  Connection& operator=(Connection&& other) noexcept {
    if (this != &other) {
      Disconnect();
      slot_ = std::exchange(other.slot_, {});
    }
    return *this;
  }
  ~Connection() { Disconnect(); }

  // Ends the subscription; calling it again does nothing.
  void Disconnect() {
    if (auto slot = slot_.lock()) slot->removed = true;
    slot_.reset();
  }
  // The subscription still stands (its delegate exists and it was not ended).
  bool Connected() const {
    auto slot = slot_.lock();
    return slot && !slot->removed;
  }

 private:
  std::weak_ptr<detail::SlotState> slot_;
};

// Several subscriptions that end together: `connections_ += delegate.Add(...)`. Destroying the
// list, or Disconnect, ends them all.
class Connections {
 public:
  Connections() = default;
  Connections(const Connections&) = delete;
  Connections& operator=(const Connections&) = delete;
  Connections(Connections&&) noexcept = default;
  Connections& operator=(Connections&& other) noexcept {
    if (this != &other) {
      Disconnect();
      items_ = std::move(other.items_);
    }
    return *this;
  }
  ~Connections() = default;

  Connections& operator+=(Connection connection) {
    // A list that keeps subscribing to short-lived delegates forgets the ended ones now and
    // then, so it does not grow without bound.
    if (items_.size() >= pruneAt_) {
      std::erase_if(items_, [](const Connection& c) { return !c.Connected(); });
      pruneAt_ = std::max<std::size_t>(kFirstPrune, 2 * items_.size());
    }
    items_.push_back(std::move(connection));
    return *this;
  }

  void Disconnect() { items_.clear(); }
  // Subscriptions that still stand.
  std::size_t Count() const {
    return static_cast<std::size_t>(std::count_if(
        items_.begin(), items_.end(), [](const Connection& c) { return c.Connected(); }));
  }

 private:
  static constexpr std::size_t kFirstPrune = 16;
  std::vector<Connection> items_;
  std::size_t pruneAt_ = kFirstPrune;
};

}  // namespace engine
