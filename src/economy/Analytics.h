#pragma once

#include <string_view>

namespace Orvane {

// Receives the economy's design-event texts ("BoatSizeLevelUp3", "DockLock2", ...).
class IAnalyticsSink {
 public:
  virtual ~IAnalyticsSink() = default;
  virtual void DesignEvent(std::string_view name) = 0;
};

// Where the economy sends its design events; nothing receives them until a sink is installed.
class Analytics {
 public:
  // The sink must outlive its installation; nullptr uninstalls.
  static void SetSink(IAnalyticsSink* sink);
  static IAnalyticsSink* Sink();
  static void Send(std::string_view name);
};

}  // namespace Orvane
