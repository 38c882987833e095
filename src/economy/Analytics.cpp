/*
 * Forwards design-event names to one process-wide sink, and drops them silently while no sink is
 * installed.
 */
#include "economy/Analytics.h"

namespace Orvane {

namespace {
IAnalyticsSink* g_sink = nullptr;
}

void Analytics::SetSink(IAnalyticsSink* sink) { g_sink = sink; }

IAnalyticsSink* Analytics::Sink() { return g_sink; }

void Analytics::Send(std::string_view name) {
  if (g_sink != nullptr) g_sink->DesignEvent(name);
}

}  // namespace Orvane
