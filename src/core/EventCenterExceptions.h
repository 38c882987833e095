#pragma once

#include <stdexcept>
#include <string>

namespace Orvane {

// A subscription to the event center with the wrong signature or for an unknown event.
class ListenerException : public std::runtime_error {
 public:
  explicit ListenerException(const std::string& message) : std::runtime_error(message) {}
};

// A broadcast whose arguments do not match the event's listeners.
class BroadcastException : public std::runtime_error {
 public:
  explicit BroadcastException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Orvane
