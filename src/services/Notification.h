#pragma once

#include <ctime>
#include <string>

namespace Orvane {

// Local notifications. The desktop build has none: the start-up calls these hooks and they do
// nothing.
class Notification {
 public:
  static void RegisterForNotifications() {}
  static void CleanNotification() {}
  static void NotificationMessage(const std::string& /*message*/, int /*hour*/, int /*min*/,
                                  bool /*isRepeatDay*/) {}
  static void NotificationMessage(const std::string& /*message*/, std::time_t /*newDate*/,
                                  bool /*isRepeatDay*/) {}
};

}  // namespace Orvane
